#include "support/NameCases.h"
#include "support/WindowTest.h"

#include "calculation/ResultTexts.h"
#include "decision/ResultsAnalysis.h"
#include "fuzzy/ParsedTask.h"
#include "mainwindow/GradeNamesWindow.h"
#include "mainwindow/TaskDocument.h"
#include "report/Report.h"
#include "task/GradeNames.h"
#include "task/TaskModel.h"

#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

const TTask::Row Names = {
    QStringLiteral("низкая"), QStringLiteral("средняя"), QStringLiteral("ещё выше"), {}, {}, {}};

// Three grades; importance 2; A1 rated `rating`, A2 rated 1.
void TypeTask(TForm1& form, const QString& rating)
{
    TypeScaleAndDraw(form, {"0", "1", "1", "2", "2", "3"});
    form.LabeledEdit3->setText("2");
    form.LabeledEdit4->setText("1");
    form.StringGrid1->SetCells(1, 1, "2");
    form.StringGrid1->SetCells(1, 2, rating);
    form.StringGrid1->SetCells(1, 3, "1");
}

// What "Расчет" leaves: the results' texts, the boxes, and the decision's
// results as the analysis reads them.
struct TClick {
    QString Results;
    QStringList Boxes;
    QString Decision;
    bool operator==(const TClick& other) const = default;
};

TClick Click(TForm1& form)
{
    ErrorBoxes boxes;
    form.Button2->click();
    TClick click{ResultsData(form.Calculation), boxes.Texts(), {}};
    form.Analysis.Compute();
    for (const fuzzy::TGrade& grade : form.Analysis.Task().Results())
        click.Decision += QStringLiteral("%1 %2 %3; ").arg(grade.From).arg(grade.Middle).arg(grade.To);
    return click;
}

} // namespace

class GradeNamesTest : public WindowTest {
    Q_OBJECT

private slots:
    // A cell naming a grade reads as its number for "Расчет" and the
    // decision alike, and keeps its text; any other text reads as ever.
    void aNameReadsAsItsGrade_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a number") << "2" << true << "2";
        QTest::newRow("a name") << "средняя" << true << "2";
        QTest::newRow("in other case") << "СРЕДНЯЯ" << true << "2";
        QTest::newRow("with spaces") << "  Средняя " << true << "2";
        QTest::newRow("е for ё") << "еще выше" << true << "3";
        QTest::newRow("ё for ё") << "ЕЩЁ ВЫШЕ" << true << "3";
        QTest::newRow("an unknown word") << "хорошая" << true << "хорошая";
        QTest::newRow("a name's letters inside") << "сред няя" << true << "сред няя";
        QTest::newRow("a name, the scale unnamed") << "средняя" << false << "средняя";
    }
    void aNameReadsAsItsGrade()
    {
        QFETCH(QString, rating);
        QFETCH(bool, named);
        QFETCH(QString, typed);
        TypeTask(*form, typed);
        const TClick expected = Click(*form);
        if (named)
            QVERIFY(form->Model->SetGradeNames(Names));
        TypeTask(*form, rating);
        const TClick click = Click(*form);
        QCOMPARE(click.Results, expected.Results);
        QCOMPARE(click.Boxes, expected.Boxes);
        QCOMPARE(click.Decision, expected.Decision);
        QCOMPARE(form->StringGrid1->Cells(1, 2), rating);
        // A number or a name computes; another text fails as typed.
        QCOMPARE(click.Boxes.isEmpty(), typed == "2" || typed == "3");
    }

    // Refused names keep the old one and a box says which grade and why.
    void refusedNamesKeepTheOldOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        for (const TNameCase& c : GradeNameCases())
            QTest::newRow(c.row) << c.name << c.fault;
    }
    void refusedNamesKeepTheOldOne()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        form->Model->SetGradeNames({QStringLiteral("низкая"), QStringLiteral("прежняя"), {}, {}, {}, {}});
        form->OpenGradeNames();
        GradeNamesWindow& window = *form->GradeNames();
        ErrorBoxes boxes;
        window.Table()->item(1, 1)->setText(name);
        QCoreApplication::processEvents();
        const QString kept = fault.isEmpty() ? name : QStringLiteral("прежняя");
        QCOMPARE(form->Model->Text(TTextPlace::GradeName(2)), kept);
        QCOMPARE(window.Table()->item(1, 1)->text(), kept);
        QCOMPARE(boxes.Texts(), fault.isEmpty()
                                    ? QStringList()
                                    : QStringList({ErrorBoxText("Оценка 2 не названа «" + name + "»: " + fault)}));
    }

    // The ready sets name the grades and leave the scale's intervals alone;
    // the rows beyond the grade count are greyed, still editable.
    void readySetsFillTheNamesOnly()
    {
        TypeScaleAndDraw(*form, {"0", "1", "1", "2", "2", "3"});
        const TTask before = form->Task->WindowTask();
        QVERIFY(form->StringGrid2->MakeContextMenu()->actions().contains(form->GradeNamesCommand));
        QCOMPARE(form->GradeNamesCommand->shortcut(), QKeySequence("Ctrl+Shift+N"));
        form->GradeNamesCommand->trigger();
        GradeNamesWindow& window = *form->GradeNames();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), "Названия оценок");
        const QList<QAction*> sets = window.ReadySetButton()->menu()->actions();
        QCOMPARE(sets.size(), 5);
        QCOMPARE(sets[1]->text(), "3 оценки: низкая, средняя, высокая");
        const QStringList expected[] = {
            {"низкая", "высокая", "", "", "", ""},
            {"низкая", "средняя", "высокая", "", "", ""},
            {"низкая", "ниже средней", "выше средней", "высокая", "", ""},
            {"очень низкая", "низкая", "средняя", "высокая", "очень высокая", ""},
            {"очень низкая", "низкая", "ниже средней", "выше средней", "высокая", "очень высокая"},
        };
        // From the largest set down, so that names move from grade to grade.
        for (int count = 6; count >= 2; --count) {
            sets[count - 2]->trigger();
            QStringList names;
            for (int k = 1; k <= 6; ++k) {
                names << form->Model->Text(TTextPlace::GradeName(k));
                QCOMPARE(window.Table()->item(k - 1, 1)->text(), names.last());
            }
            QCOMPARE(names, expected[count - 2]);
            TTask after = form->Task->WindowTask();
            after.GradeNames = before.GradeNames;
            QVERIFY(after == before);
        }
        const QColor grey = window.Table()->item(3, 1)->foreground().color();
        QVERIFY(window.Table()->item(2, 1)->foreground().color() != grey);
        QVERIFY(window.Table()->item(3, 1)->flags() & Qt::ItemIsEditable);
        // A name is a change to save.
        QVERIFY(form->Model->Changed());
    }

    // A reference cell reading as a named grade says so in its tooltip and
    // to a screen reader; unnamed, the cells say nothing, as ever.
    void cellsNameTheirGrades()
    {
        form->StringGrid1->SetCells(1, 1, "2");
        form->StringGrid1->SetCells(1, 2, " ЕЩЕ выше");
        form->StringGrid1->SetCells(1, 3, "4");
        form->StringGrid1->SetCells(2, 2, "x");
        const auto hints = [&](int role) {
            QStringList texts;
            for (const auto& [col, row] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 2}})
                texts << form->StringGrid1->model()->index(row - 1, col - 1).data(role).toString();
            return texts;
        };
        for (int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
            QCOMPARE(hints(role), QStringList({"", "", "", ""}));
        QVERIFY(form->Model->SetGradeNames(Names));
        for (int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
            QCOMPARE(hints(role), QStringList({"2 — средняя", "3 — ещё выше", "", ""}));
    }

    // The report shows the names: the scale's column "Название", the task's
    // cells with the names they read as, and the stability's ranges.
    void theReportShowsTheNames()
    {
#if defined(Q_OS_WIN)
        QSKIP("the PDF readers are programs of the host, which a test under Wine cannot start");
#endif
        QVERIFY(form->Model->SetGradeNames(Names));
        TypeTask(*form, "Средняя");
        QVERIFY(Click(*form).Boxes.isEmpty());
        QTemporaryDir folder;
        const QString path = folder.filePath("named.pdf");
        WriteReportPdf(form->ReportSource(), path);
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path, "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const char* shown : {"Оценка От Середина До Название", "2 1 1,5 2 средняя", "3 2 2,5 3 ещё выше",
                                  "Важность 2 — средняя", "A1 Средняя", "A2 1 — низкая"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    // Saved and opened again, a named task computes the same.
    void aNamedTaskSavedAndOpenedComputesTheSame()
    {
        QVERIFY(form->Model->SetGradeNames(Names));
        TypeTask(*form, "Средняя");
        const TClick before = Click(*form);
        QVERIFY(before.Boxes.isEmpty());
        QTemporaryDir folder;
        const QString path = folder.filePath("named.quorvane");
        WriteTaskFile(path, form->Task->WindowTask());
        form->Model->MarkKept();
        form->Task->NewAction->trigger();
        QCOMPARE(form->Model->GradeNames(), TTask::Row());
        form->Task->Open(path);
        QCOMPARE(form->Model->GradeNames(), Names);
        QCOMPARE(form->StringGrid1->Cells(1, 2), "Средняя");
        QCOMPARE(Click(*form), before);
    }
};

QTEST_MAIN(GradeNamesTest)
#include "GradeNamesTest.moc"
