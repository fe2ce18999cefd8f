/*
 * Sets chart axes to awkward ranges and checks that the tick labels drawn there can be read,
 * follow the decimal separator and do not depend on what the chart showed before. Each test sets
 * ranges, calls replot and then reads ticks and labels from the axes, since a replot is what works
 * them out. UnreadableLabels judges one axis and returns an empty string when it is in order,
 * otherwise the first fault found, which the tests put into their failure messages.
 */
#include "support/WindowTest.h"

#include "components/chart/ReadableTicker.h"

#include <QWheelEvent>

#include <cmath>

namespace {

// Labels that can be read: neighbours differ and leave at least a digit's
// width between them (a line's height on an upright axis); each is written
// as a cell writes a number, in Latin digits with the current separator, and
// names its tick to 15 significant digits.
QString UnreadableLabels(const QCPAxis& axis)
{
    const QVector<double> ticks = axis.tickVector();
    const QVector<QString> labels = axis.tickVectorLabels();
    // The loop reads both lists by one index, so a difference in length has to end the check here.
    if (ticks.size() != labels.size())
        return "ticks and labels differ in number";
    const QFontMetricsF metrics(axis.tickLabelFont());
    const double digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const bool horizontal = axis.orientation() == Qt::Horizontal;
    const QString separator = QtNumberText::DecimalSeparator();
    for (int i = 0; i < labels.size(); ++i) {
        // A plus sign, a small 'e', a group separator or a space is refused too: 1E20 passes,
        // 1E+20 does not.
        for (const QChar c : labels[i])
            if (!(c >= '0' && c <= '9') && c != '-' && c != 'E' && QString(c) != separator)
                return QString("'%1' holds '%2'").arg(labels[i], c);
        const double read = double(QtNumberText::ToReal(labels[i]));
        // Rounding to 15 significant digits errs by at most 5e-15 of the value, which this allows.
        // For a tick at 0 the allowance is 0, so its label must read as exactly 0.
        if (std::abs(read - ticks[i]) > std::abs(ticks[i]) * 1e-14)
            return QString("'%1' names %2").arg(labels[i]).arg(ticks[i], 0, 'g', 17);
        if (i == 0)
            continue;
        if (labels[i] == labels[i - 1])
            return QString("'%1' repeats").arg(labels[i]);
        // Pixels run downwards while values run upwards on an upright axis, hence the absolute
        // value.
        const double distance = std::abs(axis.coordToPixel(ticks[i]) - axis.coordToPixel(ticks[i - 1]));
        // Labels are centred on their ticks, so half of each lies in the gap: widths of 40 and 30
        // with a digit of 6 need 35 + 6 = 41 pixels.
        const double needed = horizontal ? (metrics.horizontalAdvance(labels[i]) +
                                            metrics.horizontalAdvance(labels[i - 1])) / 2 + digit
                                         : metrics.height();
        if (distance < needed)
            return QString("'%1' and '%2' stand %3 pixels apart, %4 needed")
                .arg(labels[i - 1], labels[i]).arg(distance).arg(needed);
    }
    return {};
}

} // namespace

// A slot ending in _data gives the rows for the slot named without that ending, which runs once
// for each row. Tests on the form's charts take them as the window lays them out; the others make
// their own TChart to control its size and what it has shown.
class TickLabelTest : public WindowTest {
    Q_OBJECT

private slots:
    void labelsOfHardRangesCanBeRead_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // An axis with one tick or none has no neighbours to compare, so without a minimum a chart
        // could pass by dropping its labels.
        QTest::addColumn<int>("fewestTicks");
        QTest::newRow("0 ... 160000") << 0.0 << 160000.0 << 3;
        QTest::newRow("-160000 ... 0") << -160000.0 << 0.0 << 3;
        QTest::newRow("1000000 ... 1000001") << 1e6 << 1e6 + 1 << 2;
        // Neighbouring ticks here are at most 1e-6 apart, so labels need seven digits before the
        // separator and at least six after it, close to the 15 that are allowed.
        QTest::newRow("1e-6 wide around 1e6") << 1e6 - 5e-7 << 1e6 + 5e-7 << 2;
        QTest::newRow("0 ... 1e9") << 0.0 << 1e9 << 3;
        QTest::newRow("out to 1e12") << -1e12 << 1e12 << 3;
        QTest::newRow("0 ... 1") << 0.0 << 1.0 << 3;
        QTest::newRow("tiny around 0") << -3e-250 << 2e-250 << 2;
        QTest::newRow("large negative") << -1.7e249 << -1.6e249 << 2;
    }
    void labelsOfHardRangesCanBeRead()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, fewestTicks);
        for (TChart* chart : {form->Chart1, form->Chart2}) {
            for (QCPAxis* axis : {chart->xAxis, chart->yAxis})
                axis->setRange(lower, upper);
            chart->replot();
            for (QCPAxis* axis : {chart->xAxis, chart->yAxis}) {
                // QCPAxis::setRange ignores a range it holds invalid; without this check the
                // labels of an earlier range could be judged instead.
                QCOMPARE(axis->range(), QCPRange(lower, upper));
                const QString where = chart->objectName() + (axis == chart->xAxis ? " X: " : " Y: ") +
                                      QStringList(axis->tickVectorLabels().toList()).join(" | ");
                QVERIFY2(UnreadableLabels(*axis).isEmpty(), qPrintable(where + " -- " + UnreadableLabels(*axis)));
                QVERIFY2(axis->tickVector().size() >= fewestTicks, qPrintable(where));
            }
        }
    }

    void labelsFollowTheSeparatorInLatinDigits()
    {
        // A widget takes the default locale when it is made, so the default is changed just around
        // the constructor. The labels must still come out in Latin digits with the separator set
        // here.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        fuzzy::SetDecimalSeparator(".");
        auto chart = std::make_unique<TChart>(nullptr);
        QLocale::setDefault(QLocale::c());
        chart->resize(281, 185);
        chart->xAxis->setRange(0, 0.5);
        chart->replot();
        const QStringList labels = chart->xAxis->tickVectorLabels().toList();
        QVERIFY2(labels.contains("0.1") && labels.contains("0"), qPrintable(labels.join(" | ")));
        QVERIFY(UnreadableLabels(*chart->xAxis).isEmpty());
    }

    void labelsAndMarginsFollowTheSeparatorAndFontOnTheSameChart()
    {
        fuzzy::SetDecimalSeparator(".");
        TChart chart(nullptr);
        chart.resize(281, 185);
        chart.xAxis->setRange(0, 0.5);
        chart.yAxis->setRange(0, 0.5);
        chart.replot();
        QVERIFY(chart.xAxis->tickVectorLabels().contains("0.1"));
        fuzzy::SetDecimalSeparator(",");
        // The range is the same as before, so labels kept from the first replot would still show
        // 0.1.
        chart.replot();
        const QStringList labels = chart.xAxis->tickVectorLabels().toList();
        QVERIFY2(labels.contains("0,1") && !labels.contains("0.1"), qPrintable(labels.join(" | ")));

        // Wider labels push the plot right: each label is measured again.
        const int left = chart.axisRect()->left();
        QFont larger = chart.yAxis->tickLabelFont();
        // Only the font changes here, not the label texts, so a width remembered by text alone
        // would leave the margin as it was.
        larger.setPointSizeF(larger.pointSizeF() * 2);
        chart.yAxis->setTickLabelFont(larger);
        chart.replot();
        QVERIFY2(chart.axisRect()->left() > left, qPrintable(QString("%1, then %2").arg(left).arg(chart.axisRect()->left())));
    }

    void ticksAfterAResizeAreThoseOfAChartMadeAtThatSize()
    {
        // Labels of a new magnitude move the margins, and so the length the
        // ticks were chosen for.
        const auto shown = [](TChart& chart, double upper) {
            chart.xAxis->setRange(0, upper);
            chart.yAxis->setRange(0, upper);
            chart.replot();
        };
        TChart resized(nullptr);
        resized.resize(281, 185);
        // The short labels of 0 ... 1 settle the margins first; the replot for 1e6 then starts
        // from margins that are too narrow for its labels, while the fresh chart never had them.
        shown(resized, 1);
        shown(resized, 1e6);
        TChart fresh(nullptr);
        fresh.resize(281, 185);
        shown(fresh, 1e6);
        QCOMPARE(resized.axisRect()->rect(), fresh.axisRect()->rect());
        for (const auto& [a, b] : {std::pair(resized.xAxis, fresh.xAxis), std::pair(resized.yAxis, fresh.yAxis)}) {
            QCOMPARE(a->tickVector(), b->tickVector());
            QCOMPARE(a->tickVectorLabels(), b->tickVectorLabels());
        }
    }

    void zoomingInStopsWhereLabelsWouldRepeat_data()
    {
        QTest::addColumn<double>("centre");
        QTest::newRow("around 1e6") << 1e6;
        QTest::newRow("around 0,3") << 0.3;
        QTest::newRow("around -7E20") << -7e20;
    }
    void zoomingInStopsWhereLabelsWouldRepeat()
    {
        QFETCH(double, centre);
        for (TChart* chart : {form->Chart1, form->Chart2}) {
            // The absolute value keeps lower below upper for a negative centre: -7e20 gives
            // -8.75e20 ... -5.25e20.
            chart->xAxis->setRange(centre - std::abs(centre) / 4, centre + std::abs(centre) / 4);
            chart->yAxis->setRange(centre - std::abs(centre) / 4, centre + std::abs(centre) / 4);
            chart->replot();
            // Taken after the replot, because the margins, and with them the pixel of a value, are
            // settled there.
            const QPointF at(chart->xAxis->coordToPixel(centre), chart->yAxis->coordToPixel(centre));
            // The range starts half the centre wide and must end below 1e-12 of it, 5e11 times
            // narrower, so 300 steps suffice if each takes off about 9 percent.
            for (int i = 0; i < 300; ++i) {
                // An angle of 120 is one notch of a common wheel, turned away from the user.
                QWheelEvent wheel(at, chart->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(chart, &wheel);
            }
            // Brings ticks and labels up to the final range before they are read.
            chart->replot();
            for (QCPAxis* axis : {chart->xAxis, chart->yAxis}) {
                const QCPRange range = axis->range();
                const QString where = chart->objectName() + QString(" %1 ... %2: ").arg(range.lower, 0, 'g', 17)
                                          .arg(range.upper, 0, 'g', 17) +
                                      QStringList(axis->tickVectorLabels().toList()).join(" | ");
                // Deep: within a few units of the 15th digit, no further.
                QVERIFY2(range.size() < std::abs(centre) * 1e-12, qPrintable(where));
                // The ends are rounded to doubles, a part in a hundred of so narrow a range.
                QVERIFY2(range.size() >= ReadableTicker::MinimumRangeSize(range) * 0.99, qPrintable(where));
                QVERIFY2(UnreadableLabels(*axis).isEmpty(), qPrintable(where + " -- " + UnreadableLabels(*axis)));
                // With no ticks at all UnreadableLabels finds no fault, so an empty axis has to be
                // ruled out separately.
                QVERIFY2(!axis->tickVector().isEmpty(), qPrintable(where));
            }
        }
    }
};

// Makes the application object the charts need, then runs the slots; the moc file is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TickLabelTest)
#include "TickLabelTest.moc"
