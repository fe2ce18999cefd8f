/*
 * Checks that the main window keeps its 96-dpi layout when Qt scales it, and that what it paints
 * really uses the extra device pixels. The scale read from the environment at the start is the
 * shared yardstick: geometry is compared in logical pixels, unscaled, while chart buffers and
 * grabbed images are compared after multiplying by it. The last test matches each listed control's
 * own image with its cut-out from the whole client area.
 */
#include "support/WindowTest.h"

#include <QLabel>
#include <QScrollBar>

#include <cmath>

// Run with QT_SCALE_FACTOR set: the layout is the one designed for 96
// pixels per inch, drawn with that many more device pixels.
class HighDpiTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An unset or non-numeric variable converts to 0, so it fails the check below just as a
        // ratio of 1 does, and QtTest then runs none of the tests.
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(ratio > 1, "QT_SCALE_FACTOR names no ratio above 1");
    }
    void windowKeepsItsLayoutInLogicalPixels()
    {
        QCOMPARE(form->devicePixelRatioF(), ratio);
        QCOMPARE(form->frameGeometry(), QRect(26, 96, 806, 511));
        QCOMPARE(form->Chart2->geometry(), QRect(360, 269, 393, 188));
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        QVERIFY(!form->verticalScrollBar()->isVisible());
    }

    void captionsFitTheirControls()
    {
        for (TLabeledEdit* edit : {form->LabeledEdit1, form->LabeledEdit3, form->LabeledEdit4}) {
            const QLabel* label = edit->EditLabel();
            const QRect text = label->fontMetrics().boundingRect(label->text());
            QVERIFY2(text.width() <= label->width(), qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().height() <= label->height() + 1, qPrintable(label->text()));
        }
        for (TButton* button : {form->Button1, form->Button2})
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->text()));
    }

    void chartsDrawAtTheDeviceRatio()
    {
        // A chart buffer at ratio 1 would be scaled up and blur its text and curves.
        for (TChart* chart : {form->Chart1, form->Chart2})
            QCOMPARE(chart->bufferDevicePixelRatio(), ratio);
    }

    void everyControlIsDrawnOnItsScaledRectangle()
    {
        // At 1.5, for example, the 393 wide Chart2 would span 589.5 device pixels, so no
        // whole-pixel cut-out could match it.
        if (ratio != std::floor(ratio))
            QSKIP("a fractional ratio puts control edges between device pixels");
        // With curves drawn, so that the charts' plots are compared too.
        ErrorBoxes boxes;
        // Grade 1 runs from 0 to 1 and grade 2 from 1 to 2.
        for (int k = 1; k <= 2; ++k) {
            form->StringGrid2->SetCells(1, k, QString::number(k - 1));
            form->StringGrid2->SetCells(2, k, QString::number(k));
        }
        form->Button1->click();
        QCOMPARE(boxes.Texts(), QStringList());
        QCoreApplication::processEvents();
        const QImage window = form->ClientArea->grab().toImage();
        QCOMPARE(window.size(), form->ClientArea->size() * ratio);
        const QList<QWidget*> controls = {
            form->LabeledEdit1, form->LabeledEdit3, form->LabeledEdit4, form->UpDown1,
            form->UpDown2,      form->StringGrid1,  form->Button1,      form->Chart1,
            form->UpDown3,      form->StringGrid2,  form->Button2,      form->Chart2,
            form->LabeledEdit1->EditLabel(), form->LabeledEdit3->EditLabel(), form->LabeledEdit4->EditLabel(),
        };
        for (QWidget* control : controls) {
            // pos() is relative to the parent, so a control listed here must be a direct child of
            // ClientArea.
            const QRect scaled(control->pos() * ratio, control->size() * ratio);
            // QImage's comparison also fails on differing formats, hence the conversion.
            const QImage own = control->grab().toImage().convertToFormat(window.format());
            QCOMPARE(own.size(), scaled.size());
            QVERIFY2(window.copy(scaled) == own, qPrintable(control->objectName() + control->accessibleName()));
        }
    }

private:
    double ratio = 0;
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
