/*
 * Pins down the main window as it stands after start-up: caption, position, fonts, the place of
 * each listed control, table sizes and heads, tab order, curves, legend and icon. The cases read
 * the form's public members or find controls by object name, and compare them with fixed values,
 * so a deliberate change of the layout has to be made here too. A few act on the window first:
 * they take its activation away and give it back, press Tab, shrink it, or send it a locale
 * change.
 */
#include "platform/ApplicationIcon.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

class FormTest : public WindowTest {
    Q_OBJECT

private slots:
    // The frame's rectangle is compared, window borders included. QFontInfo tells which font is
    // really in use and not which was asked for, hence the list of accepted families.
    void windowCaptionPlaceAndLook()
    {
        QCOMPARE(form->windowTitle(),
                 "Многокритериальный выбор на основе аддитивной свертки и нечетких оценок by Zentrolf");
        QCOMPARE(form->frameGeometry(), QRect(26, 96, 806, 511));
        QCOMPARE(form->ClientArea->palette().color(form->ClientArea->backgroundRole()),
                 QApplication::palette().color(QPalette::Button));
        const QFontInfo font(form->LabeledEdit1->font());
        QVERIFY2(font.family() == "MS Sans Serif" || font.family() == "Microsoft Sans Serif" ||
                     font.family() == "Liberation Sans",
                 qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 11);
    }

    // Rectangles are x, y, width, height within ClientArea. The up-down buttons adjoin their
    // edits: LabeledEdit3 ends at 360 + 121 = 481, where UpDown1 begins, and likewise 616 + 121 =
    // 737 for UpDown2 and 40 + 153 = 193 for UpDown3.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("LabeledEdit1") << "LabeledEdit1" << QRect(40, 32, 153, 21);
        QTest::newRow("LabeledEdit3") << "LabeledEdit3" << QRect(360, 32, 121, 21);
        QTest::newRow("LabeledEdit4") << "LabeledEdit4" << QRect(616, 32, 121, 21);
        QTest::newRow("UpDown1") << "UpDown1" << QRect(481, 32, 16, 21);
        QTest::newRow("UpDown2") << "UpDown2" << QRect(737, 32, 16, 21);
        QTest::newRow("StringGrid1") << "StringGrid1" << QRect(360, 64, 393, 185);
        QTest::newRow("Button1") << "Button1" << QRect(248, 216, 73, 33);
        QTest::newRow("Chart1") << "Chart1" << QRect(40, 272, 281, 185);
        QTest::newRow("UpDown3") << "UpDown3" << QRect(193, 32, 16, 21);
        QTest::newRow("StringGrid2") << "StringGrid2" << QRect(40, 64, 201, 185);
        QTest::newRow("Button2") << "Button2" << QRect(512, 32, 89, 25);
        QTest::newRow("Chart2") << "Chart2" << QRect(360, 269, 393, 188);
    }
    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        // The geometry is relative to the parent, so the numbers mean something only if that is
        // ClientArea.
        QCOMPARE(control->parentWidget(), form->ClientArea);
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible());
    }

    // The labels end at 16 + 13 = 29, three pixels above the edits at 32. They are compared in the
    // same coordinates as the edits.
    void labelsStandAboveTheirEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("LabeledEdit1") << "LabeledEdit1" << "Количество оценок важности" << QRect(40, 16, 150, 13);
        QTest::newRow("LabeledEdit3") << "LabeledEdit3" << "Кол-во альтернатив" << QRect(360, 16, 101, 13);
        QTest::newRow("LabeledEdit4") << "LabeledEdit4" << "Кол-во критериев" << QRect(616, 16, 90, 13);
    }
    void labelsStandAboveTheirEdits()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        auto* edit = form->findChild<TLabeledEdit*>(name);
        QVERIFY(edit);
        QCOMPARE(edit->text(), "2");
        QCOMPARE(edit->EditLabel()->text(), caption);
        QCOMPARE(edit->EditLabel()->geometry(), geometry);
    }

    // Sizes count the head row and column. The scale has 1 + 2 columns and 1 + 2 rows for two
    // grades; the other table has 1 + 2 columns for two criteria and 1 + 1 + 2 rows, the extra one
    // for the importances.
    void initialTablesButtonsAndCharts()
    {
        QCOMPARE(form->Button1->text(), "График->");
        QCOMPARE(form->Button2->text(), "Расчет");
        TStringGrid* scale = form->StringGrid2;
        TStringGrid* reference = form->StringGrid1;
        QCOMPARE(QList<int>({scale->ColCount(), scale->RowCount(), reference->ColCount(), reference->RowCount()}),
                 QList<int>({3, 3, 3, 4}));
        QCOMPARE(QList<int>({reference->ColWidth(0), reference->ColWidth(1), reference->ColWidth(2)}),
                 QList<int>({64, 58, 64}));
        QCOMPARE(QList<int>({reference->RowHeight(0), reference->RowHeight(1), reference->RowHeight(2),
                             reference->RowHeight(3)}),
                 QList<int>({24, 24, 26, 24}));
        for (auto* upDown : {form->UpDown1, form->UpDown2, form->UpDown3})
            QCOMPARE(QList<int>({upDown->Min(), upDown->Max(), upDown->Position()}), QList<int>({2, 6, 2}));
        // The numbers of the up-downs do not follow those of the edits: the first belongs to the
        // alternatives, the second to the criteria and the third to the grades.
        QCOMPARE(form->UpDown1->Associate(), form->LabeledEdit3);
        QCOMPARE(form->UpDown2->Associate(), form->LabeledEdit4);
        QCOMPARE(form->UpDown3->Associate(), form->LabeledEdit1);
        QCOMPARE(form->Chart1->Title(), "Шкала важности");
        QCOMPARE(form->Chart2->Title(), "Полученные данные");
        QVERIFY(!form->Chart1->LegendVisible());
        QVERIFY(form->Chart2->LegendVisible());
    }

    // Heads exist for all six grades, criteria and alternatives although the tables show two of
    // each, so a table that grows later already has them.
    void headsAreWrittenOnActivation()
    {
        TStringGrid* scale = form->StringGrid2;
        TStringGrid* reference = form->StringGrid1;
        QStringList scaleHeads{scale->Cells(1, 0), scale->Cells(2, 0)};
        QStringList referenceHeads{reference->Cells(0, 1)};
        for (int k = 1; k <= 6; ++k) {
            scaleHeads << scale->Cells(0, k);
            // Alternative k stands in row k + 1, below the importances, which is why the expected
            // list runs C1, A1, C2, A2.
            referenceHeads << reference->Cells(k, 0) << reference->Cells(0, k + 1);
        }
        QCOMPARE(scaleHeads, QStringList({"От", "До", "1", "2", "3", "4", "5", "6"}));
        QCOMPARE(referenceHeads, QStringList({"Важность", "C1", "A1", "C2", "A2", "C3", "A3", "C4", "A4",
                                              "C5", "A5", "C6", "A6"}));
        // Section 0 of the model's header is cell column or row 1, as the head cells are not part
        // of the model.
        QCOMPARE(scale->model()->headerData(0, Qt::Horizontal).toString(), "От");
        QCOMPARE(reference->model()->headerData(0, Qt::Vertical).toString(), "Важность");
    }

    // The changed head serves as a marker: writing the heads a second time would put "От" back.
    // Another window has to become active in between, or the form would get no new activation.
    void activationWritesTheHeadsOnlyOnce()
    {
        form->StringGrid2->SetCells(1, 0, "changed");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->StringGrid2->Cells(1, 0), "changed");
    }

    // Seven presses pass the six other stops and come back to the first edit. A single Tab leaves
    // a table instead of moving on to its next cell, and the up-downs and charts are not among the
    // stops.
    void focusStartsInTheFirstEditAndTabCycles()
    {
        // Until the window is active there is no focus widget for the key presses to go to.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->LabeledEdit1);
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"LabeledEdit3", "LabeledEdit4", "StringGrid1", "Button1", "StringGrid2",
                                       "Button2", "LabeledEdit1"}));
    }

    // Colours are numbers with red in the lowest byte, then green, then blue: 33023 = 128 · 256 +
    // 255 gives red 255, green 128, blue 0. The value -1 is drawn black. In Chart2 an inactive
    // curve comes first, so the curve titled "1" has index 1, and Series7 stands between Series12
    // and Series13.
    void curvesInTheirOrderColoursAndTitles_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("drawn");
        QTest::addColumn<bool>("active");
        QTest::newRow("Series1") << 1 << 0 << "" << clRed << QColor(255, 0, 0) << true;
        QTest::newRow("Series2") << 1 << 1 << "" << clGreen << QColor(0, 128, 0) << true;
        QTest::newRow("Series3") << 1 << 2 << "" << clYellow << QColor(255, 255, 0) << true;
        QTest::newRow("Series4") << 1 << 3 << "" << clBlue << QColor(0, 0, 255) << true;
        QTest::newRow("Series5") << 1 << 4 << "" << -1 << QColor(0, 0, 0) << true;
        QTest::newRow("Series6") << 1 << 5 << "" << 16744703 << QColor(255, 128, 255) << true;
        QTest::newRow("Series8") << 2 << 0 << "Series1" << clGreen << QColor(0, 128, 0) << false;
        QTest::newRow("Series9") << 2 << 1 << "1" << clYellow << QColor(255, 255, 0) << true;
        QTest::newRow("Series10") << 2 << 2 << "2" << clBlue << QColor(0, 0, 255) << true;
        QTest::newRow("Series11") << 2 << 3 << "3" << 33023 << QColor(255, 128, 0) << true;
        QTest::newRow("Series12") << 2 << 4 << "4" << clGray << QColor(128, 128, 128) << true;
        QTest::newRow("Series7") << 2 << 5 << "5" << clRed << QColor(255, 0, 0) << true;
        QTest::newRow("Series13") << 2 << 6 << "6" << clGreen << QColor(0, 128, 0) << true;
    }
    void curvesInTheirOrderColoursAndTitles()
    {
        QFETCH(int, chart);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(int, colour);
        QFETCH(QColor, drawn);
        QFETCH(bool, active);
        // Lists the six curves of Chart1, then the seven of Chart2, each in the chart's own order;
        // hence the offset 6 below. Series7, index 5 of Chart2, is entry 11.
        const TLineSeries* members[] = {form->Series1, form->Series2,  form->Series3,  form->Series4, form->Series5,
                                        form->Series6, form->Series8,  form->Series9,  form->Series10, form->Series11,
                                        form->Series12, form->Series7, form->Series13};
        TChart* owner = chart == 1 ? form->Chart1 : form->Chart2;
        QCOMPARE(owner->SeriesCount(), chart == 1 ? 6 : 7);
        const TLineSeries& series = owner->Series(index);
        // Compares addresses: the chart must hand out the very object the form's member points to,
        // not one that looks like it.
        QCOMPARE(&series, members[(chart == 1 ? 0 : 6) + index]);
        QCOMPARE(series.Title(), title);
        QCOMPARE(series.SeriesColor(), colour);
        QCOMPARE(series.Graph()->pen().color(), drawn);
        QCOMPARE(series.Active(), active);
        QCOMPARE(series.Graph()->visible(), active);
        QCOMPARE(series.Count(), 0);
    }

    // The inactive first curve has no entry. The cast presumes that the legend holds plottable
    // items and nothing else, so an entry of another kind would break this loop.
    void resultLegendListsOneToSix()
    {
        QCPLegend* legend = form->Chart2->legend;
        QStringList names;
        for (int i = 0; i < legend->itemCount(); ++i)
            names << static_cast<QCPPlottableLegendItem*>(legend->item(i))->plottable()->name();
        QCOMPARE(names, QStringList({"1", "2", "3", "4", "5", "6"}));
        // The legend stands beside the plot and does not cover it.
        QVERIFY(legend->outerRect().left() >= form->Chart2->axisRect()->outerRect().right());
    }

    void clientAreaScrollsWhenTheWindowIsSmaller()
    {
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        form->resize(400, 300);
        // The bars appear while the resize is being handled, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(form->horizontalScrollBar()->isVisible() && form->verticalScrollBar()->isVisible());
        form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
        // Scrolling moves ClientArea as a whole; the controls keep their places within it.
        QCOMPARE(form->Chart2->geometry(), QRect(360, 269, 393, 188));
        // 753 is the right edge of the rightmost controls, 360 + 393 for Chart2 and 737 + 16 for
        // UpDown2. Scrolled to the end, it has to lie within the viewport.
        QVERIFY(form->ClientArea->mapTo(form->viewport(), QPoint(753, 0)).x() <= form->viewport()->width());
    }

    // The sizes are compared as a list, so their ascending order counts as well.
    void iconComesInEveryRenderedSize()
    {
        const QIcon icon = ApplicationIcon();
        QList<int> sizes;
        for (const QSize& size : icon.availableSizes())
            sizes << size.width();
        QCOMPARE(sizes, QList<int>({16, 24, 32, 48, 64, 128, 256}));
        // Drawn, not blank: the panel's dark blue and the red triangle.
        const QImage small = icon.pixmap(16).toImage();
        QCOMPARE(small.size(), QSize(16, 16));
        QVERIFY(small.pixelColor(2, 4).blue() > small.pixelColor(2, 4).red());
        QVERIFY(small.pixelColor(5, 9).red() > 200);
    }

    // The separator is state shared by the whole program. It is first set to something the locale
    // does not use, with "!" standing in should the locale use "'", because otherwise a handler
    // that did nothing would pass. sendEvent returns after the event has been handled, so no wait
    // is needed.
    void localeChangeRereadsTheSeparator()
    {
        fuzzy::ReadDecimalSeparator();
        const std::string fromLocale = fuzzy::DecimalSeparator();
        fuzzy::SetDecimalSeparator(fromLocale == "'" ? "!" : "'");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &change);
        QCOMPARE(fuzzy::DecimalSeparator(), fromLocale);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
