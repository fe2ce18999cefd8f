#include "support/WindowTest.h"

#include "components/dialogs/SaveQuestion.h"
#include "experts/ExpertsWindow.h"
#include "mainwindow/TaskDocument.h"
#include "results/GroupView.h"
#include "results/ResultsWindow.h"
#include "results/TextLine.h"
#include "support/NameCases.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QStringList Names(const std::vector<TExpert>& experts)
{
    QStringList names;
    for (const TExpert& expert : experts)
        names << expert.Name;
    return names;
}

// Answers the question before a removal with the button of `role`.
struct Answer {
    explicit Answer(QMessageBox::ButtonRole role)
    {
        SetSaveQuestionRunner([this, role](QMessageBox& box) -> QAbstractButton* {
            asked << box.text();
            for (QAbstractButton* button : box.buttons())
                if (box.buttonRole(button) == role)
                    return button;
            return nullptr;
        });
    }
    ~Answer() { SetSaveQuestionRunner({}); }
    QStringList asked;
};

// A box's text as it reads, without the breaks the box may put in.
QString Unbroken(QString text)
{
    return text.remove(QChar(0x200B));
}

// Whether a text holds a character that a label would not show as itself:
// a control, a format character (the bidirectional ones among them), a line
// or paragraph separator.
bool HoldsControls(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    });
}

} // namespace

class ExpertsWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    // A new task has one expert; "Добавить" copies the shown texts and
    // shows the copy; choosing a row shows that expert's texts, a cell
    // being edited kept with the expert it was typed for.
    void expertsKeepTheirTextsAcrossSwitches()
    {
        form->StringGrid1->SetCells(1, 1, "3");
        form->StringGrid1->SetCells(2, 2, "1");
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        QCOMPARE(experts.Table()->rowCount(), 1);
        QCOMPARE(experts.Table()->item(0, 0)->text(), ExpertName(1));
        QCOMPARE(experts.Table()->item(0, 1)->text(), "1");
        QVERIFY(!experts.RemoveButton()->isEnabled());

        experts.AddButton()->click();
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), ExpertName(2)}));
        QCOMPARE(form->Task->ShownExpert(), 1);
        QCOMPARE(form->StringGrid1->Cells(1, 1), "3");

        // Expert 2 rates A1 on C1 in an open cell editor, then expert 1 is chosen.
        form->StringGrid1->FocusCell(1, 2);
        form->StringGrid1->edit(form->StringGrid1->currentIndex());
        auto* editor = form->StringGrid1->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText("5");
        experts.Table()->setCurrentCell(0, 0);
        QCOMPARE(form->Task->ShownExpert(), 0);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "");
        QCOMPARE(form->StringGrid1->Cells(2, 2), "1");
        experts.Table()->setCurrentCell(1, 0);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "5");
        QCOMPARE(form->StringGrid1->Cells(2, 2), "1");

        // Names in place; a new one takes the smallest number not in use.
        experts.Table()->item(1, 0)->setText("Анна");
        experts.Table()->item(1, 1)->setText("0,5");
        experts.AddButton()->click();
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), "Анна", ExpertName(2)}));
        QCOMPARE(form->Task->Experts()[1].Weight, "0,5");
    }

    // Closed and opened again after the main window moved, it is placed
    // anew beside it, as a first opening there places it; one still open is
    // only raised, where it stands.
    void reopenedBesideTheMovedMainWindow()
    {
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        const QRect first = experts.frameGeometry();
        experts.close();
        const QPoint moved(400, 50);
        form->move(moved);
        QTRY_COMPARE(form->frameGeometry().topLeft(), moved);
        form->ExpertsCommand->trigger();
        QVERIFY(experts.isVisible());
        const QRect reopened = experts.frameGeometry();
        QVERIFY(reopened != first);
        QVERIFY(!reopened.intersects(form->frameGeometry()));

        const std::unique_ptr<TForm1> fresh = OpenForm();
        fresh->move(moved);
        QTRY_COMPARE(fresh->frameGeometry().topLeft(), moved);
        fresh->OpenExperts();
        QCOMPARE(reopened, fresh->Experts()->frameGeometry());

        experts.move(experts.pos() + QPoint(40, 30));
        QTRY_COMPARE(experts.frameGeometry().topLeft(), reopened.topLeft() + QPoint(40, 30));
        form->ExpertsCommand->trigger();
        QCOMPARE(experts.frameGeometry().topLeft(), reopened.topLeft() + QPoint(40, 30));
    }

    // The second expert renamed in place: a name the window refuses is put
    // back, and the box names the expert, the name and the reason, the
    // name's control characters drawn as symbols.
    void namesTheWindowRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        for (const TNameCase& c : NameCases())
            QTest::newRow(c.row) << c.name << c.fault;
    }
    void namesTheWindowRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        experts.AddButton()->click();
        const std::vector<TExpert> before = form->Task->Experts();
        ErrorBoxes boxes;
        experts.Table()->item(1, 0)->setText(name);
        if (fault.isEmpty()) {
            QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), name}));
            QCoreApplication::processEvents();
            QVERIFY(boxes.shown.isEmpty());
            return;
        }
        QVERIFY(form->Task->Experts() == before);
        QCOMPARE(experts.Table()->item(1, 0)->text(), ExpertName(2));
        QTRY_COMPARE(boxes.shown.size(), 1);
        const QString text = Unbroken(boxes.shown.front().text);
        QVERIFY2(text.startsWith("Эксперт «Эксперт 2» не переименован в «"), qPrintable(text));
        QVERIFY2(text.endsWith("»: " + fault + "."), qPrintable(text));
        QVERIFY2(!HoldsControls(text), qPrintable(text));
    }

    // Typed into the cell's editor and entered: one box, once the editor
    // has closed, and the old name kept.
    void aNameTypedAndRefusedIsToldOnce()
    {
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        experts.AddButton()->click();
        experts.show();
        QVERIFY(QTest::qWaitForWindowExposed(&experts));
        ErrorBoxes boxes;
        QTableWidget& table = *experts.Table();
        table.setCurrentCell(1, 0);
        table.editItem(table.item(1, 0));
        auto* editor = table.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral(u"\u202EАнна"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(boxes.shown.size(), 1);
        QTRY_VERIFY(!table.viewport()->findChild<QLineEdit*>());
        QCoreApplication::processEvents();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(Unbroken(boxes.shown.front().text),
                 QStringLiteral(u"Эксперт «Эксперт 2» не переименован в «\u2426Анна»: "
                                u"в имени знак направления письма U+202E."));
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), ExpertName(2)}));
        QCOMPARE(table.item(1, 0)->text(), ExpertName(2));
    }

    // A weight is kept as typed, its control characters drawn as symbols.
    void weightsShowTheirControlCharacters()
    {
        form->OpenExperts();
        QTableWidget& table = *form->Experts()->Table();
        const QString weight = QStringLiteral(u"1\0\n\u202E");
        table.item(0, 1)->setText(weight);
        QCOMPARE(form->Task->Experts().front().Weight, weight);
        QCOMPARE(table.item(0, 1)->text(), weight);
        const auto* delegate = qobject_cast<QStyledItemDelegate*>(table.itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(weight, QLocale()), QStringLiteral(u"1\u2400\u240A\u2426"));
    }

    // Enter in the question before a removal keeps the expert.
    void enterKeepsTheExpert()
    {
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        experts.AddButton()->click();
        form->StringGrid1->SetCells(1, 2, "2");
        QString defaultText;
        SetSaveQuestionRunner([&](QMessageBox& box) -> QAbstractButton* {
            box.show();
            if (box.defaultButton())
                defaultText = box.defaultButton()->text();
            QTest::keyClick(&box, Qt::Key_Return);
            return box.clickedButton();
        });
        experts.RemoveButton()->click();
        SetSaveQuestionRunner({});
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), ExpertName(2)}));
        QCOMPARE(defaultText, "Отмена");
    }

    // With one expert of weight above 0 there is no agreement to tell.
    void noConcordanceOfOneCountedExpert()
    {
        TypeTwoGradeTask(*form);
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        experts.AddButton()->click();
        experts.Table()->item(1, 1)->setText("0");
        form->Button2->click();
        form->OpenResults();
        GroupView& group = *form->Results()->Group();
        QTRY_VERIFY(!group.Agreement->isHidden());
        QCOMPARE(group.Agreement->text(), "Согласованность экспертов (W Кендалла): не определена.");
        QCOMPARE(group.Places->item(0, 3)->text(), "—");

        // A weight that is no number under the comma: the group's line is
        // the program's own, wholly Russian.
        experts.Table()->item(1, 1)->setText("1.5");
        form->Button2->click();
        QTRY_VERIFY(!group.Line->isHidden());
        QCOMPARE(group.Line->text(), "Эксперт «Эксперт 2»: вес «1.5» — не число.");
    }

    // Never the last; asked first where the expert has texts; the shown one
    // removed shows the one above it.
    void removingAsksWhereThereAreTexts()
    {
        form->OpenExperts();
        ExpertsWindow& experts = *form->Experts();
        experts.AddButton()->click();
        experts.AddButton()->click();
        QCOMPARE(form->Task->ShownExpert(), 2);
        {
            // Empty texts: no question.
            Answer none(QMessageBox::RejectRole);
            experts.RemoveButton()->click();
            QVERIFY(none.asked.isEmpty());
        }
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1), ExpertName(2)}));
        QCOMPARE(form->Task->ShownExpert(), 1);

        form->StringGrid1->SetCells(1, 3, "2");
        {
            Answer cancel(QMessageBox::RejectRole);
            experts.RemoveButton()->click();
            QCOMPARE(cancel.asked, QStringList("Удалить эксперта «Эксперт 2» вместе с его оценками?"));
        }
        QCOMPARE(form->Task->Experts().size(), 2u);
        {
            Answer remove(QMessageBox::DestructiveRole);
            experts.RemoveButton()->click();
        }
        QCOMPARE(Names(form->Task->Experts()), QStringList({ExpertName(1)}));
        QCOMPARE(form->Task->ShownExpert(), 0);
        QCOMPARE(form->StringGrid1->Cells(1, 3), "");
        QVERIFY(!experts.RemoveButton()->isEnabled());
    }

    // Two experts who differ on A2's first rating: the results name the
    // shown one, and "Группа" gives both experts' places, their agreement
    // and that cell; with one expert again the tab goes.
    void theGroupTabFollowsTheExperts()
    {
        TypeScaleAndDraw(*form, {"0", "1", "1", "2"});
        const QList<QStringList> reference = {{"2", "1"}, {"1", "2"}, {"2", "2"}};
        for (int row = 0; row < reference.size(); ++row)
            for (int col = 0; col < reference[row].size(); ++col)
                form->StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
        form->OpenExperts();
        form->Experts()->AddButton()->click();
        form->StringGrid1->SetCells(1, 3, "1");
        form->Button2->click();
        form->OpenResults();
        ResultsWindow& results = *form->Results();
        QTabWidget& tabs = *results.Tabs();
        const int groupTab = tabs.indexOf(results.GroupPage());
        QCOMPARE(tabs.tabText(groupTab), "Группа");
        QCOMPARE(groupTab, tabs.count() - 1);
        QTRY_VERIFY(tabs.isTabVisible(groupTab));
        QCOMPARE(results.ExpertLine()->text(), "Эксперт: " + ExpertName(2));

        GroupView& group = *results.Group();
        QVERIFY(group.Line->isHidden());
        QCOMPARE(group.Results->rowCount(), 2);
        QCOMPARE(group.Places->columnCount(), 4);
        QCOMPARE(group.Places->horizontalHeaderItem(2)->text(), ExpertName(1));
        QCOMPARE(group.Places->item(2, 0)->text(), "ρ с группой");
        // Expert 1 puts A2 first, expert 2 ties them: W over the two.
        QCOMPARE(group.Places->item(0, 2)->text(), "2");
        QCOMPARE(group.Places->item(1, 2)->text(), "1");
        QVERIFY2(group.Agreement->text().startsWith("Согласованность экспертов (W Кендалла): "),
                 qPrintable(group.Agreement->text()));
        QCOMPARE(group.Spreads->text(), "Сильнее всего расходятся оценки: A2 · C1: 1–2.");
        tabs.setCurrentIndex(groupTab);
        const QString shown = results.ShownData();
        QVERIFY(shown.contains("ρ с группой"));

        // Saved and opened again, the same tab.
        QTemporaryDir folder;
        const QString path = folder.filePath("group.quorvane");
        WriteTaskFile(path, form->Task->WindowTask());
        {
            const std::unique_ptr<TForm1> other = OpenForm();
            other->Task->Open(path);
            QCOMPARE(Names(other->Task->Experts()), QStringList({ExpertName(1), ExpertName(2)}));
            other->OpenResults();
            QTabWidget& reopened = *other->Results()->Tabs();
            reopened.setCurrentIndex(groupTab);
            QTRY_VERIFY(reopened.isTabVisible(groupTab));
            QCOMPARE(other->Results()->ShownData(), shown);
        }

        // The shown expert's "Расчет" stops; the group's tab still reads
        // every expert's texts, and names the expert whose cell fails.
        {
            ErrorBoxes boxes;
            form->StringGrid1->SetCells(1, 2, "x");
            form->Button2->click();
        }
        QTRY_COMPARE(group.Line->text(),
                     "Эксперт «" + ExpertName(2) + "», A1 · C1: 'x' is not a valid integer value.");
        QVERIFY(results.ContributionsLine()->text().startsWith("Расчет прерван: "));

        {
            Answer remove(QMessageBox::DestructiveRole);
            form->Experts()->RemoveButton()->click();
        }
        form->Button2->click();
        QTRY_VERIFY(!tabs.isTabVisible(groupTab));
        QVERIFY(results.ExpertLine()->isHidden());
    }
};

QTEST_MAIN(ExpertsWindowTest)
#include "ExpertsWindowTest.moc"
