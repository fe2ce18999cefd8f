#include "support/WindowTest.h"

#include <QDir>
#include <QImage>

// Both charts after both commands, on a narrow and a wide scale, as a whole
// and moved about, compared pixel for pixel with the images kept in
// tests/mainwindow/data/chart-pixels: whatever the drawing does faster, it must light
// the very same pixels.
namespace {

// The widest task on [0, top]: six grades, the k-th narrowed by (k - 1)
// hundredths of top, every criterion weighted by grade 1 and alternative i
// rated grade i throughout.
void TypeWidestTask(TForm1& form, double top)
{
    form.LabeledEdit1->setText("6");
    form.LabeledEdit3->setText("6");
    form.LabeledEdit4->setText("6");
    for (int g = 1; g <= 6; ++g) {
        form.StringGrid2->SetCells(1, g, "0");
        form.StringGrid2->SetCells(2, g, QtNumberText::FromReal(top - top / 100 * (g - 1)));
    }
    for (int k = 1; k <= 6; ++k) {
        form.StringGrid1->SetCells(k, 1, "1");
        for (int i = 1; i <= 6; ++i)
            form.StringGrid1->SetCells(k, i + 1, QString::number(i));
    }
}

// The views of a chart: as the commands leave it, a wheel step in around
// the middle, a pan by a tenth of the range, and far in off the middle,
// where a column holds few points of a narrow scale.
void ApplyView(TChart& chart, const QString& view)
{
    chart.replot();
    QCPAxis& x = *chart.xAxis;
    const QCPRange range = x.range();
    if (view == "wheel step")
        x.scaleRange(0.85, range.center());
    else if (view == "pan")
        x.moveRange(0.1 * range.size());
    else if (view == "far in")
        x.scaleRange(0.002, range.lower + 0.3 * range.size());
}

QImage Rendered(TChart& chart, const QSize& size)
{
    return chart.toPixmap(size.width(), size.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ChartPixelsTest : public WindowTest {
    Q_OBJECT

private slots:
    void chartsLookAsKept_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("view");
        for (const auto& [top, scale] : {std::pair{1.0, "0-1"}, std::pair{1e6, "0-1e6"}})
            for (const char* view : {"whole", "wheel step", "pan", "far in"})
                QTest::addRow("%s %s", scale, view) << top << QString(view);
    }
    void chartsLookAsKept()
    {
#if defined(Q_OS_WIN)
        QSKIP("The kept images are drawn as on Linux: Windows draws text with its own font engine and its own "
              "panel colour");
#endif
        QFETCH(double, top);
        QFETCH(QString, view);
        ErrorBoxes boxes;
        TypeWidestTask(*form, top);
        form->Button1->click();
        form->Button2->click();
        QCOMPARE(boxes.Texts(), QStringList());

        const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
        const std::pair<TChart*, QSize> charts[] = {{form->Chart1, {281, 185}}, {form->Chart2, {393, 188}}};
        QStringList failures;
        for (const auto& [chart, size] : charts) {
            ApplyView(*chart, view);
            const QString file = chart->objectName() + '-' + name + ".png";
            const QImage actual = Rendered(*chart, size);
            const QImage kept = QImage(QFINDTESTDATA("data/chart-pixels/" + file)).convertToFormat(QImage::Format_RGB32);
            if (actual == kept)
                continue;
            // Left for a look, and to be kept once the change is meant.
            const QString written = QDir(QT_TESTCASE_BUILDDIR).filePath("chart-pixels-" + file);
            actual.save(written);
            int differing = 0;
            if (kept.size() == actual.size())
                for (int y = 0; y < actual.height(); ++y)
                    for (int x = 0; x < actual.width(); ++x)
                        differing += actual.pixel(x, y) != kept.pixel(x, y);
            failures << QString("%1 %2; drawn now: %3")
                            .arg(file, kept.isNull() ? "is not kept" : QString("differs in %1 pixels").arg(differing),
                                 written);
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join('\n')));
    }
};

QTEST_MAIN(ChartPixelsTest)
#include "ChartPixelsTest.moc"
