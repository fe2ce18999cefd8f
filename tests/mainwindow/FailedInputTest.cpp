/*
 * Makes a command fail on one prepared input after another and checks where the keyboard focus
 * lands once the error box is closed. Each data row carries a Setup, a function that spoils a
 * valid two-grade task, along with the expected box text and focus. The test applies it to the
 * fresh form, clicks Button1 or Button2, and reads the focus twice, while the box is up and after
 * it. When the input at fault is a visible cell or edit, the focus goes there; when it is not
 * shown, it goes to the rating or importance that led to it, or stays on the button.
 */
#include "support/WindowTest.h"

#include <functional>

namespace {

using Setup = std::function<void(TForm1&)>;

// Columns are 1 for From, 2 for To and 3 for the middle; the row is the grade. The lambda captures
// copies, because it runs long after the data function has returned.
Setup Scale(int col, int row, const QString& text)
{
    return [=](TForm1& form) { form.StringGrid2->SetCells(col, row, text); };
}

// The column is the criterion. Row 1 holds the importances and row i + 1 the ratings of
// alternative i, so (2, 3) is A2 under C2.
Setup Reference(int col, int row, const QString& text)
{
    return [=](TForm1& form) { form.StringGrid1->SetCells(col, row, text); };
}

// Keeps the bare pointer, so the name has to be a string literal. It must also name an edit of the
// form, as the result of the search is used unchecked.
Setup Edit(const char* name, const QString& text)
{
    return [=](TForm1& form) { form.findChild<QLineEdit*>(name)->setText(text); };
}

// Runs the steps in the order listed, so a later one can build on an earlier one.
Setup All(const QList<Setup>& steps)
{
    return [=](TForm1& form) {
        for (const Setup& step : steps)
            step(form);
    };
}

// Where the focus is: "LabeledEdit3 selected", "StringGrid1 (2, 3)" or the
// name of another widget.
QString FocusOf()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return "none";
    // An empty edit counts as selected, since its selected text and its text are both empty; the
    // row "criteria count" relies on that.
    if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && edit->objectName().startsWith("LabeledEdit"))
        return edit->objectName() + (edit->selectedText() == edit->text() ? " selected" : " not selected");
    if (auto* grid = qobject_cast<TStringGrid*>(focus)) {
        // The model leaves out the head row and column, so index row 2, column 1 is cell (2, 3). A
        // current cell not wholly inside the viewport gets a suffix that no data row expects,
        // which makes the test also demand scrolling to it.
        const QModelIndex current = grid->currentIndex();
        const bool inView = grid->viewport()->rect().contains(grid->visualRect(current));
        return QString("%1 (%2, %3)%4")
            .arg(grid->objectName())
            .arg(current.column() + 1)
            .arg(current.row() + 1)
            .arg(inView ? "" : " out of view");
    }
    return focus->objectName();
}

} // namespace

// Test data columns pass their values through Qt's meta-type system, which has to know Setup.
Q_DECLARE_METATYPE(Setup)

class FailedInputTest : public WindowTest {
    Q_OBJECT

private slots:
    // Without an active window there is no focus widget, and FocusOf would answer "none"
    // throughout.
    void init()
    {
        WindowTest::init();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void theBoxClosedTheInputToMendHasTheFocus_data()
    {
        QTest::addColumn<bool>("scaleCommand");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        // The focus stays on the button clicked.
        const QString none = "Button%1";

        QTest::newRow("grade count") << true << Edit("LabeledEdit1", "x") << "'x' is not a valid integer value."
                                     << "LabeledEdit1 selected";
        QTest::newRow("From") << true << Scale(1, 2, "y") << "'y' is not a valid floating point value."
                              << "StringGrid2 (1, 2)";
        QTest::newRow("To") << true << Scale(2, 1, "") << "'' is not a valid floating point value."
                            << "StringGrid2 (2, 1)";
        // The To of grade 2 is what was changed, but the failure comes from the drawing and not
        // from reading a cell, so the focus is expected on the grade's first cell.
        QTest::newRow("drawing a grade") << true << Scale(2, 2, "1") << "Floating point division by zero."
                                         << "StringGrid2 (1, 2)";
        // The count is raised but the table still shows two grades, so the empty third row is no
        // place for the focus.
        QTest::newRow("a grade below the rows shown")
            << true << Edit("LabeledEdit1", "3") << "'' is not a valid floating point value." << none;

        QTest::newRow("alternative count")
            << false << Edit("LabeledEdit3", "x") << "'x' is not a valid integer value."
            << "LabeledEdit3 selected";
        QTest::newRow("criteria count") << false << Edit("LabeledEdit4", "") << "'' is not a valid integer value."
                                        << "LabeledEdit4 selected";
        QTest::newRow("rating") << false << Reference(2, 3, "x") << "'x' is not a valid integer value."
                                << "StringGrid1 (2, 3)";
        QTest::newRow("importance") << false << Reference(1, 1, "q") << "'q' is not a valid integer value."
                                    << "StringGrid1 (1, 1)";
        QTest::newRow("NUL in a rating") << false << Reference(2, 2, "2" + QString(QChar(0)) + "zz")
                                         << "'2\u2400zz' is not a valid integer value."
                                         << "StringGrid1 (2, 2)";
        QTest::newRow("a shown scale cell reached through a rating")
            << false << Scale(1, 2, "") << "'' is not a valid floating point value."
            << "StringGrid2 (1, 2)";
        QTest::newRow("a middle scrolled out of sight")
            << false << Scale(3, 2, "z") << "'z' is not a valid floating point value."
            << "StringGrid2 (3, 2)";
        // A rating is a row number of the scale. Row 0 holds the heads, hence 'От' in the message,
        // and the cell to mend is the rating.
        QTest::newRow("row 0 through a rating")
            << false << Reference(1, 3, "0") << "'От' is not a valid floating point value."
            << "StringGrid1 (1, 3)";
        QTest::newRow("a row beyond the shown size through an importance")
            << false << Reference(2, 1, "5") << "'' is not a valid floating point value."
            << "StringGrid1 (2, 1)";
        QTest::newRow("a negative row through a rating")
            << false << Reference(2, 3, "-4") << "List index out of bounds (-4)"
            << "StringGrid1 (2, 3)";
        // With three columns, 0 to 2, the middles in column 3 are read but not shown.
        QTest::newRow("no middle column yet")
            << false
            << All({Scale(3, 1, ""), Scale(3, 2, ""), [](TForm1& window) { window.StringGrid2->SetColCount(3); }})
            << "'' is not a valid floating point value."
            << "StringGrid1 (1, 2)";
        QTest::newRow("no criteria") << false << Edit("LabeledEdit4", "0") << "Floating point division by zero."
                                     << "StringGrid1 (1, 2)";
        // 1E200 is itself a valid double; the product of two such bounds, 1E400, is past the limit
        // of about 1.8E308. So the failure arises in the computing, and the focus goes to the
        // first rating of A2.
        QTest::newRow("overflow computing A2")
            << false << All({Scale(1, 2, "1E200"), Reference(1, 3, "2")}) << "Floating point overflow."
            << "StringGrid1 (1, 3)";
        // A middle typed as 0 makes A2 = (0; 0; 3).
        QTest::newRow("drawing A2") << false
                                    << All({Scale(3, 1, "0"), Reference(1, 2, "2"), Reference(1, 3, "1"),
                                            Reference(2, 3, "1")})
                                    << "Floating point division by zero."
                                    << "StringGrid1 (1, 3)";
        QTest::newRow("a seventh alternative")
            << false << Edit("LabeledEdit3", "7") << "'' is not a valid integer value." << none;
        // Three alternatives need row 4, while the table ends at row 3.
        QTest::newRow("an alternative below the rows shown")
            << false << All({Edit("LabeledEdit3", "3"), Reference(1, 4, "x")})
            << "'x' is not a valid integer value." << none;
    }
    void theBoxClosedTheInputToMendHasTheFocus()
    {
        QFETCH(bool, scaleCommand);
        QFETCH(Setup, setup);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        TypeTwoGradeTask(*form);
        setup(*form);
        QPushButton* button = scaleCommand ? form->Button1 : form->Button2;
        button->setFocus();
        QString focusWithTheBox;
        // Zero-width spaces in the shown text are dropped before comparing. A mismatch leaves only
        // the lambda, and then focusWithTheBox stays empty.
        SetErrorBoxRunner([&](QMessageBox& shown) {
            QCOMPARE(shown.text().remove(QChar(0x200B)), box);
            focusWithTheBox = FocusOf();
        });
        // Taken after the setup, which may resize a table itself, so that just the click is held
        // to leaving the sizes alone.
        const QSize sizes[] = {{form->StringGrid1->ColCount(), form->StringGrid1->RowCount()},
                               {form->StringGrid2->ColCount(), form->StringGrid2->RowCount()}};
        button->click();
        // The runner refers to locals of this function and must not stay installed after it.
        SetErrorBoxRunner({});
        // Fails as well if no box came up, because the string is then still empty.
        QCOMPARE(focusWithTheBox, button->objectName());
        // Fills in the button's number where the focus is expected to stay on it; other texts have
        // no marker and are unchanged.
        QCOMPARE(FocusOf(), focus.arg(scaleCommand ? 1 : 2));
        QCOMPARE(QSize(form->StringGrid1->ColCount(), form->StringGrid1->RowCount()), sizes[0]);
        QCOMPARE(QSize(form->StringGrid2->ColCount(), form->StringGrid2->RowCount()), sizes[1]);
    }
};

QTEST_MAIN(FailedInputTest)
#include "FailedInputTest.moc"
