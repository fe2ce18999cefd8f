#include "support/WindowTest.h"
#include "support/Poppler.h"

#include "base/TaskFile.h"
#include "commandline/TaskReport.h"
#include "mainwindow/TaskDocument.h"
#include "report/Report.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The PDF's bytes but for the moment the writer stamps into them.
QByteArray Unstamped(QByteArray pdf)
{
    static const QRegularExpression stamp(QStringLiteral("\\(D:[0-9+\\-Z']*\\)"));
    return QString::fromLatin1(pdf).replace(stamp, QStringLiteral("(D:)")).toLatin1();
}

// Three grades on [0.5, 8.6], one criterion, A1 ... A3 rated 1, 2 and 3:
// the centre and the signed distance name A2, the graded mean and the
// possibility A1. Saved without its middle column, grade 5's hidden middle
// and bounds left in the file: opening empties the middles and writes those
// of grades 1 ... 3 only.
TTask DisagreeingIndices()
{
    TTask task;
    task.Grades = QStringLiteral("3");
    task.Alternatives = QStringLiteral("3");
    task.Criteria = QStringLiteral("1");
    task.Scale = {{{"0.5", "1.5", ""}, {"4", "6", ""}, {"0", "8.6", ""}, {}, {"1", "3", "7"}, {}}};
    task.MiddleColumn = false;
    task.Importance[0] = QStringLiteral("1");
    for (int i = 0; i < 3; ++i)
        task.Ratings[std::size_t(i)][0] = QString::number(i + 1);
    return task;
}

} // namespace

// The command line's report of a task file against the window's report of
// the same file opened and calculated: the same texts on every page, the
// same pictures of the pages (the charts' look and font among them) and
// the same task attached.
class TaskReportTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo"})
            QVERIFY2(!PdfReaders || !QStandardPaths::findExecutable(tool).isEmpty(), tool);
        QVERIFY(folder.isValid());
        WriteTaskFile(folder.filePath("indices.quorvane"), DisagreeingIndices());
    }

    void theReportIsTheWindowsReport_data()
    {
        QTest::addColumn<QString>("task");
        // A line that tells the case from the others.
        QTest::addColumn<QString>("line");
        QTest::newRow("one expert") << QStringLiteral(EXAMPLES_DIR "/clear-winner.quorvane")
                                    << QStringLiteral("Все индексы называют лидером");
        QTest::newRow("three experts") << QStringLiteral(THREE_EXPERTS) << QStringLiteral("Решение группы");
        QTest::newRow("disagreeing indices")
            << folder.filePath("indices.quorvane") << QStringLiteral("Индексы расходятся");
    }
    void theReportIsTheWindowsReport()
    {
        QFETCH(QString, task);
        QFETCH(QString, line);
        const QDateTime made(QDate(2026, 3, 14), QTime(15, 9));
        ErrorBoxes boxes;
        form->Task->Open(task);
        form->Button2->click();
        TReportSource window = form->ReportSource();
        window.Made = made;
        TaskReport commandLine(task);
        QVERIFY(commandLine.Opened());
        const TReportSource source = commandLine.Source(made);
        QCOMPARE(boxes.Texts(), QStringList());
        QVERIFY(ReportRefusal(window).isEmpty());
        QVERIFY(ReportRefusal(source).isEmpty());

        QCOMPARE(source.TaskName, window.TaskName);
        QCOMPARE(source.TaskFile, window.TaskFile);
        const QByteArray windowPdf = ReportPdf(window);
        const QByteArray commandLinePdf = ReportPdf(source);
        if (PdfReaders) {
            // Read back first, as a difference shows best there.
            const QString windowPath = folder.filePath("window.pdf");
            const QString commandLinePath = folder.filePath("command-line.pdf");
            const auto write = [](const QString& path, const QByteArray& pdf) {
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
            };
            QVERIFY(write(windowPath, windowPdf) && write(commandLinePath, commandLinePdf));
            const auto lines = [](const QString& path) {
                return Poppler("pdftotext", {"-layout", path, "-"}).split(u'\n');
            };
            const QStringList text = lines(commandLinePath);
            QVERIFY2(!text.filter(QStringLiteral("Составлен: 14.03.2026 15:09")).isEmpty() &&
                         !text.filter(line).isEmpty(),
                     qPrintable(text.join(u'\n')));
            QCOMPARE(text, lines(windowPath));
            const auto pages = [](const QString& path) {
                return PopplerOutput("pdftoppm", {"-r", "60", "-gray", path});
            };
            QVERIFY2(pages(commandLinePath) == pages(windowPath), "the pages look different");
        }
        QVERIFY2(Unstamped(commandLinePdf) == Unstamped(windowPdf), "the PDFs differ");
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(TaskReportTest)
#include "TaskReportTest.moc"
