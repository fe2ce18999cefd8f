#include "support/WindowTest.h"
#include "support/Poppler.h"

#include "base/TaskFile.h"
#include "calculation/ResultTexts.h"
#include "components/dialogs/FileDialog.h"
#include "fuzzy/Errors.h"
#include "mainwindow/TaskDocument.h"
#include "report/Report.h"
#include "results/IndicesView.h"
#include "results/ResultsWindow.h"

#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Two grades on [0, 2], importances 2 and 1, A1 rated 1 and 2, A2 rated 2
// and 2: A2 leads.
void TypeAndCalculate(TForm1& form)
{
    TypeScaleAndDraw(form, {"0", "1", "1", "2"});
    const QList<QStringList> reference = {{"2", "1"}, {"1", "2"}, {"2", "2"}};
    for (int row = 0; row < reference.size(); ++row)
        for (int col = 0; col < reference[row].size(); ++col)
            form.StringGrid1->SetCells(col + 1, row + 1, reference[row][col]);
    form.Button2->click();
}

// The task of TypeAndCalculate with more experts after the first, each a
// copy of it named and changed by `change`, then "Расчет" again.
void AddExperts(TForm1& form, int count, const std::function<void(TExpert& expert, int index)>& change)
{
    std::vector<TExpert> experts = form.Task->Experts();
    for (int index = 1; index <= count; ++index) {
        experts.push_back(experts.front());
        change(experts.back(), index);
    }
    form.Task->SetExperts(experts, 0);
    form.Button2->click();
}

// Every page's text, as pdftotext lays it out, without the page numbers.
QStringList PageTexts(const QString& path)
{
    const QString info = Poppler("pdfinfo", {path});
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        texts << Poppler("pdftotext", {"-layout", "-f", number, "-l", number, path, "-"})
                     .remove(QRegularExpression(QStringLiteral("\\s*Страница \\d+ из \\d+\\s*$")));
    }
    return texts;
}

// The tab "Индексы" of the results window once it has shown the analysis:
// its table's lines and then its line, or only its line, each with its
// cells parted by single spaces, as a PDF reader gives them back.
QStringList IndicesTabLines(TForm1& form)
{
    form.OpenResults();
    if (!QTest::qWaitFor([&] { return form.Analysis.Computed(); }))
        qWarning("the analysis was not worked out");
    QCoreApplication::processEvents();
    QStringList lines;
    for (const QString& line : form.Results()->Indices()->DataText().split(u'\n', Qt::SkipEmptyParts))
        lines << QString(line).replace(u'\t', u' ').simplified();
    return lines;
}

} // namespace

class ReportTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdftotext", "pdffonts", "pdfimages", "pdfdetach", "pdfinfo"})
            QVERIFY2(!PdfReaders || !QStandardPaths::findExecutable(tool).isEmpty(), tool);
        QVERIFY(folder.isValid());
    }

    // Read back as text: every grade, criterion and alternative, the places
    // and the leader, in Russian, and page numbers.
    void aSmallTaskReadsBack()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        const QString path = folder.filePath("small.pdf");
        WriteReportPdf(form->ReportSource(), path);
        const QString text = Poppler("pdftotext", {"-layout", path, "-"});
        // One expert: the sections are headed as the results window's tabs.
        QVERIFY2(!text.contains(QStringLiteral("эксперт «")) && !text.contains(QStringLiteral("Решение группы")),
                 qPrintable(text));
        for (const QString& expected :
             {QStringLiteral("Отчет о многокритериальном выборе"), QStringLiteral("Задача: Без имени"),
              QStringLiteral("Quorvane 1.0"), QStringLiteral("Шкала"), QStringLiteral("Оценка"),
              QStringLiteral("Середина"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("Важность"),
              QStringLiteral("Итоги"), QStringLiteral("Лидер: A2."), QStringLiteral("Вклад критериев"),
              QStringLiteral("Устойчивость"), QStringLiteral("Индексы"), QStringLiteral("Страница 1 из ")})
            QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
        // The scale's rows as typed, the middles as "График->" wrote them.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b1\\s+0\\s+0,5\\s+1\\b"))), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b2\\s+1\\s+1,5\\s+2\\b"))), qPrintable(text));
        // The results table: A1 second, A2 first.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("A1\\s+1\\s+2\\b"))), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("A2\\s+2\\s+2\\b"))), qPrintable(text));

        // Every font in the file, and no picture: the charts are vectors.
        const QStringList fonts = Poppler("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(
                         QRegularExpression(QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))),
                     qPrintable(font));
        QCOMPARE(Poppler("pdfimages", {"-list", path}).split(u'\n', Qt::SkipEmptyParts).size(), 2);
    }

    // A decision that did not compute whole, the group's included, gives
    // no report: a box says why, and nothing is asked, previewed or written.
    void aDecisionNotComputedWholeIsNotReported_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("the shown expert's rating")
            << 0 << QStringLiteral("Отчет не составлен: 'x' is not a valid integer value.") << QString();
        QTest::newRow("another expert's weight")
            << 1 << QStringLiteral("Отчет не составлен: Эксперт «Анна»") << QStringLiteral("abc");
        QTest::newRow("another expert's rating") << 2 << QStringLiteral("Отчет не составлен: Эксперт «Анна»")
                                                 << QStringLiteral("'x' is not a valid integer value.");
    }
    void aDecisionNotComputedWholeIsNotReported()
    {
        QFETCH(int, fault);
        QFETCH(QString, said);
        QFETCH(QString, quoted);
        TypeAndCalculate(*form);
        ErrorBoxes boxes;
        if (fault == 0) {
            form->StringGrid1->SetCells(1, 3, "x");
            form->Button2->click();
            QCOMPARE(form->Calculation.ComputedCount(), 1);
        } else {
            AddExperts(*form, 1, [fault](TExpert& expert, int) {
                expert.Name = "Анна";
                (fault == 1 ? expert.Weight : expert.Ratings[1][0]) = fault == 1 ? "abc" : "x";
            });
            QVERIFY(form->Calculation.Complete());
        }
        boxes.shown.clear();

        bool asked = false;
        SetFileDialogRunner([&](QFileDialog&) {
            asked = true;
            return folder.filePath("refused.pdf");
        });
        bool previewed = false;
        SetPrintPreviewRunner([&](QPrintPreviewDialog&) { previewed = true; });
        form->SaveReportCommand->trigger();
        form->PrintReportCommand->trigger();
        SetFileDialogRunner({});
        SetPrintPreviewRunner({});
        QCOMPARE(boxes.shown.size(), 2);
        for (const QString& text : boxes.Texts()) {
            const QString box = QString(text).remove(QChar(0x200B));
            QVERIFY2(box.startsWith(said) && box.contains(quoted), qPrintable(box));
        }
        QVERIFY(!asked);
        QVERIFY(!previewed);
        // Written directly, as the command line does: the same line.
        try {
            WriteReportPdf(form->ReportSource(), folder.filePath("refused.pdf"));
            QFAIL("a report was written");
        } catch (const fuzzy::Exception& error) {
            QCOMPARE(QString::fromStdString(error.what()), QString(boxes.Texts().front()).remove(QChar(0x200B)));
        }
        QVERIFY(!QFile::exists(folder.filePath("refused.pdf")));
    }

    // A committee reads its own decision first, and every section of one
    // expert's results names that expert: here the group's leader is not
    // the shown expert's.
    void theGroupsDecisionComesFirst()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        AddExperts(*form, 1, [](TExpert& expert, int) {
            expert.Name = "Анна";
            expert.Weight = "3";
            expert.Ratings[0] = {"2", "2", "", "", "", ""};
            expert.Ratings[1] = {"1", "1", "", "", "", ""};
        });
        const QString path = folder.filePath("decision.pdf");
        WriteReportPdf(form->ReportSource(), path);
        const QString text = Poppler("pdftotext", {"-layout", path, "-"});
        QStringList order{QStringLiteral("Решение группы"),
                          QStringLiteral("Лидер: A1."),
                          QStringLiteral("Шкала"),
                          QStringLiteral("Итоги — эксперт «Эксперт 1»"),
                          QStringLiteral("Лидер: A2."),
                          QStringLiteral("Вклад критериев — эксперт «Эксперт 1»"),
                          QStringLiteral("Устойчивость — эксперт «Эксперт 1»"),
                          QStringLiteral("Лидер: A2."),
                          QStringLiteral("Индексы — эксперт «Эксперт 1»"),
                          QStringLiteral("Места группы и экспертов")};
        qsizetype at = 0;
        for (const QString& next : order) {
            at = text.indexOf(next, at);
            QVERIFY2(at >= 0, qPrintable(next + u'\n' + text));
            at += next.size();
        }
        // No section of one expert's results goes without the name.
        QVERIFY2(
            !text.contains(QRegularExpression(QStringLiteral("^(Итоги|Вклад критериев|Устойчивость|Индексы)$"),
                                              QRegularExpression::MultilineOption)),
            qPrintable(text));
        // The places, a row for the group and for each expert.
        for (const QString& row :
             {QStringLiteral("Группа\\s+1\\s+2\\s*$"), QStringLiteral("Эксперт 1\\s+2\\s+1\\s+-?\\d,\\d\\d\\s*$"),
              QStringLiteral("Анна\\s+1\\s+2\\s+-?\\d,\\d\\d\\s*$")})
            QVERIFY2(text.contains(
                         QRegularExpression(QStringLiteral("^\\s*") + row, QRegularExpression::MultilineOption)),
                     qPrintable(row + u'\n' + text));
    }

    // Two experts: each one's texts in the task part, and the group's
    // section.
    void aGroupReportHoldsEveryExpert()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        std::vector<TExpert> experts = form->Task->Experts();
        experts.push_back(experts.front());
        experts.back().Name = "Анна";
        experts.back().Ratings[1][0] = "1";
        form->Task->SetExperts(experts, 0);
        form->Button2->click();
        const QString path = folder.filePath("group.pdf");
        WriteReportPdf(form->ReportSource(), path);
        const QString text = Poppler("pdftotext", {"-layout", path, "-"});
        for (const QString& expected :
             {QStringLiteral("Эксперт «Эксперт 1», вес 1:"), QStringLiteral("Эксперт «Анна», вес 1:"),
              QStringLiteral("Группа"), QStringLiteral("ρ с группой"),
              QStringLiteral("Согласованность экспертов (W Кендалла):"),
              QStringLiteral("Сильнее всего расходятся оценки: A2 · C1: 1–2."),
              QStringLiteral("Итоги — эксперт «Эксперт 1»")})
            QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
    }

    // A text quoted with a line break in it: drawn on its line as the
    // symbol, as the window draws it, and attached as typed.
    void controlCharactersAreDrawnAsSymbols()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        form->LabeledEdit1->setText(QStringLiteral(u"2\n"));
        form->Button2->click();
        const QString path = folder.filePath("controls.pdf");
        const TReportSource source = form->ReportSource();
        WriteReportPdf(source, path);
        const QString text = Poppler("pdftotext", {"-layout", path, "-"});
        const QString line =
            QStringLiteral(u"Число градаций «2\u240A» не задает шкалу: устойчивость не оценивается.");
        QVERIFY2(text.contains(line), qPrintable(text));
        QCOMPARE(source.Task.Grades, QStringLiteral(u"2\n"));
    }

    // Twenty experts: the table of places stays as wide as the page lets
    // every head be whole, one row for each expert.
    void twentyExpertsBreakNoWord()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        AddExperts(*form, 19,
                   [](TExpert& expert, int index) { expert.Name = QStringLiteral("Эксперт %1").arg(index + 1); });
        const QString path = folder.filePath("twenty.pdf");
        WriteReportPdf(form->ReportSource(), path);
        const QString text = Poppler("pdftotext", {"-layout", path, "-"});
        static const QStringList heads{QStringLiteral("Альтернатива"), QStringLiteral("Эксперт"),
                                       QStringLiteral("Группа"), QStringLiteral("Центр")};
        QRegularExpressionMatchIterator words =
            QRegularExpression(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption)
                .globalMatch(text);
        while (words.hasNext()) {
            const QString word = words.next().captured();
            for (const QString& head : heads)
                QVERIFY2(word.size() < 2 || word == head || !head.startsWith(word),
                         qPrintable(word + u'\n' + text));
        }
        for (int expert = 1; expert <= 20; ++expert) {
            const QRegularExpression row(QStringLiteral("^\\s*Эксперт %1\\s+2\\s+1\\s+1,00\\s*$").arg(expert),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(text.contains(row), qPrintable(row.pattern() + u'\n' + text));
        }
    }

    // No heading, nor an expert's caption above its table, ends a page:
    // each shares its page with at least two lines of what follows, or with
    // a table's first row below its head.
    void headsAreKeptWithWhatFollows_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("experts");
        // Its "Устойчивость" fell at the foot of page 2.
        QTest::newRow("clear-winner") << QStringLiteral(EXAMPLES_DIR "/clear-winner.quorvane") << 1;
        // Captions of experts' tables at the feet of pages.
        QTest::newRow("twenty experts") << QString() << 20;
        QTest::newRow("three experts") << QStringLiteral(THREE_EXPERTS) << 3;
    }
    void headsAreKeptWithWhatFollows()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        QFETCH(QString, task);
        QFETCH(int, experts);
        if (task.isEmpty()) {
            TypeAndCalculate(*form);
            AddExperts(*form, experts - 1, [](TExpert& expert, int index) {
                expert.Name = QStringLiteral("Эксперт %1").arg(index + 1);
            });
        } else {
            form->Task->Open(task);
            form->Button2->click();
        }
        QCOMPARE(form->Task->Experts().size(), std::size_t(experts));
        const QString path = folder.filePath("kept.pdf");
        WriteReportPdf(form->ReportSource(), path);
        const QRegularExpression head(
            QStringLiteral("^(Шкала|Задача|Итоги|Вклад критериев|Устойчивость|Индексы|Решение группы|Места "
                           "группы и экспертов)( — эксперт «.*»)?$|^Эксперт «.*», вес .*:$"));
        const QStringList pages = PageTexts(path);
        QVERIFY(pages.size() >= 2);
        for (int page = 0; page < pages.size(); ++page) {
            QStringList lines;
            for (const QString& line : pages[page].split(u'\n'))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            for (qsizetype last = std::max<qsizetype>(0, lines.size() - 2); last < lines.size(); ++last)
                QVERIFY2(!head.match(lines[last]).hasMatch(),
                         qPrintable(QStringLiteral("page %1 ends with “%2”:\n").arg(page + 1).arg(lines[last]) +
                                    pages[page]));
        }
    }

    // The tab "Индексы" after "Устойчивость", headed as it is: the same
    // table and line as the results window shows, on tasks whose indices
    // part and agree, for one expert and the shown one of three.
    void theIndicesReadAsTheTab_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("agreement");
        // By hand in the results tabs' test: the centre and the signed
        // distance name A2, the graded mean and the possibility A1.
        QTest::newRow("indices that part")
            << QString() << QStringLiteral("Индексы") << QStringLiteral("Индексы расходятся: ");
        QTest::newRow("indices that agree")
            << QStringLiteral(EXAMPLES_DIR "/clear-winner.quorvane") << QStringLiteral("Индексы")
            << QStringLiteral("Все индексы называют лидером ");
        // One alternative: a table of one row, as the tab shows it.
        QTest::newRow("one alternative")
            << QStringLiteral(EXAMPLES_DIR "/convolution-example.quorvane") << QStringLiteral("Индексы")
            << QStringLiteral("Все индексы называют лидером A1.");
        QTest::newRow("three experts") << QStringLiteral(THREE_EXPERTS) << QStringLiteral("Индексы — эксперт «%1»")
                                       << QStringLiteral("Все индексы называют лидером ");
    }
    void theIndicesReadAsTheTab()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        QFETCH(QString, task);
        QFETCH(QString, heading);
        QFETCH(QString, agreement);
        if (task.isEmpty()) {
            TypeScaleAndDraw(*form, {"0,5", "1,5", "4", "6", "0", "8,6"});
            form->LabeledEdit4->setText("1");
            const QList<QStringList> reference = {{"1"}, {"2"}, {"3"}};
            for (int row = 0; row < reference.size(); ++row)
                form->StringGrid1->SetCells(1, row + 1, reference[row][0]);
            form->Button2->click();
        } else {
            form->Task->Open(task);
            form->Button2->click();
        }
        if (heading.contains(u'%'))
            heading = heading.arg(form->Analysis.ShownExpert());
        const QStringList tab = IndicesTabLines(*form);
        QVERIFY2(tab.size() >= 2 && tab.back().startsWith(agreement), qPrintable(tab.join(u'\n')));
        const QString path = folder.filePath("indices.pdf");
        WriteReportPdf(form->ReportSource(), path);

        QStringList lines;
        for (const QString& line : PageTexts(path).join(u'\n').split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        const QString text = lines.join(u'\n');
        const qsizetype head = lines.indexOf(heading);
        QVERIFY2(head >= 0, qPrintable(heading + u'\n' + text));
        const QString stability = QStringLiteral("Устойчивость") + heading.mid(QStringLiteral("Индексы").size());
        QVERIFY2(lines.indexOf(stability) >= 0 && lines.indexOf(stability) < head, qPrintable(text));
        // To the group's places or the end; the table's head repeated on a
        // page it runs onto is left out.
        QStringList section;
        for (qsizetype at = head + 1; at < lines.size() && lines[at] != QStringLiteral("Места группы и экспертов");
             ++at)
            if (section.isEmpty() || lines[at] != tab.front())
                section << lines[at];
        // A row a line, and the line under the table, however it wraps.
        const QStringList rows = tab.mid(0, tab.size() - 1);
        QCOMPARE(section.mid(0, rows.size()), rows);
        QCOMPARE(section.mid(rows.size()).join(u' '), tab.back());
    }

    // The task rides along: extracted, it is the task of the click, and
    // opened in a window it gives the same results.
    void theAttachedTaskIsTheTaskOfTheClick()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        const QString path = folder.filePath("attached.pdf");
        const TReportSource source = form->ReportSource();
        // Typing after the click changes neither.
        form->StringGrid1->SetCells(1, 2, "2");
        WriteReportPdf(source, path);
        const QString out = folder.filePath("out");
        QVERIFY(QDir().mkpath(out));
        Poppler("pdfdetach", {"-saveall", "-o", out, path});
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList("task.quorvane"));
        const TTask task = ReadTaskFile(QDir(out).filePath("task.quorvane"));
        QCOMPARE(task.Ratings[0][0], "1");
        QCOMPARE(task, source.Task);

        const std::unique_ptr<TForm1> other = OpenForm();
        other->Task->Open(QDir(out).filePath("task.quorvane"));
        other->Button2->click();
        QCOMPARE(other->Calculation.ComputedCount(), 2);
        form->StringGrid1->SetCells(1, 2, "1");
        form->Button2->click();
        QCOMPARE(ResultsData(other->Calculation), ResultsData(form->Calculation));
    }

    void attachmentNamesArePlainAscii_data()
    {
        QTest::addColumn<QString>("taskName");
        QTest::addColumn<QString>("attached");
        QTest::newRow("ascii") << "suppliers-2027.quorvane"
                               << "suppliers-2027.quorvane";
        QTest::newRow("cyrillic") << "Поставщики.quorvane"
                                  << "task.quorvane";
        QTest::newRow("untitled") << "Без имени"
                                  << "task.quorvane";
        QTest::newRow("space") << "my task.quorvane"
                               << "my task.quorvane";
        QTest::newRow("punctuation") << "a (b) [c], d&e!.quorvane"
                                     << "a (b) [c], d&e!.quorvane";
        QTest::newRow("a tab") << "a\tb.quorvane"
                               << "task.quorvane";
    }
    void attachmentNamesArePlainAscii()
    {
        QFETCH(QString, taskName);
        QFETCH(QString, attached);
        QCOMPARE(AttachedTaskName(taskName), attached);
    }

    // The PDF carries a name with spaces and brackets as it is.
    void anAttachedNameKeepsItsSpaces()
    {
        if (!PdfReaders)
            QSKIP("no PDF reader here");
        TypeAndCalculate(*form);
        TReportSource source = form->ReportSource();
        source.TaskName = QStringLiteral("my task (2).quorvane");
        const QString path = folder.filePath("spaces.pdf");
        WriteReportPdf(source, path);
        const QString out = folder.filePath("spaces");
        QVERIFY(QDir().mkpath(out));
        Poppler("pdfdetach", {"-saveall", "-o", out, path});
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList("my task (2).quorvane"));
        QCOMPARE(ReadTaskFile(QDir(out).filePath("my task (2).quorvane")), source.Task);
    }

    // The preview gets the pages the PDF gets, laid out on the printer's
    // page; the results window offers both commands too.
    void printedAsWritten()
    {
        TypeAndCalculate(*form);
        int previewed = -1;
        QPageLayout layout;
        SetPrintPreviewRunner([&](QPrintPreviewDialog& preview) {
            auto* pages = preview.findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            pages->updatePreview();
            previewed = pages->pageCount();
            layout = preview.printer()->pageLayout();
        });
        form->OpenResults();
        QToolButton* print = nullptr;
        for (QToolButton* button : form->Results()->findChildren<QToolButton*>())
            if (button->defaultAction() == form->PrintReportCommand)
                print = button;
        QVERIFY(print);
        print->click();
        SetPrintPreviewRunner({});

        QVERIFY(previewed >= 1);
        if (!PdfReaders)
            return;
        const QString path = folder.filePath("printer-page.pdf");
        {
            QPdfWriter writer(path);
            writer.setPageLayout(layout);
            RenderReport(form->ReportSource(), writer);
        }
        const QString info = Poppler("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(previewed))),
                 qPrintable(info));
    }

    // Before the first "Расчет": the line the results table shows, in a
    // box, and no dialog, no file.
    void nothingBeforeTheFirstCalculation()
    {
        ErrorBoxes boxes;
        bool asked = false;
        SetFileDialogRunner([&](QFileDialog&) {
            asked = true;
            return folder.filePath("never.pdf");
        });
        form->SaveReportCommand->trigger();
        SetFileDialogRunner({});
        QCOMPARE(boxes.Texts(), QStringList("Нажмите «Расчет», чтобы получить результаты."));
        QVERIFY(!asked);
        QVERIFY(!QFile::exists(folder.filePath("never.pdf")));
    }

    // A name that is a folder: a box naming it, nothing written.
    void aReportThatCannotBeWrittenSaysWhy()
    {
        TypeAndCalculate(*form);
        const QString taken = folder.filePath("taken.pdf");
        QVERIFY(QDir().mkpath(taken));
        ErrorBoxes boxes;
        SetFileDialogRunner([&](QFileDialog&) { return taken; });
        form->SaveReportCommand->trigger();
        SetFileDialogRunner({});
        QCOMPARE(boxes.shown.size(), 1);
        // As said, without the box's breaks in long words.
        const QString said = QString(boxes.Texts().front()).remove(QChar(0x200B));
        QVERIFY2(said.startsWith(
                     QStringLiteral("Не удалось сохранить отчет в «%1»: ").arg(QDir::toNativeSeparators(taken))),
                 qPrintable(said));
        QVERIFY(QFileInfo(taken).isDir());
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
