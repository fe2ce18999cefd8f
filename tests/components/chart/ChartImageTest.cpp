/*
 * Saves a small plot as a picture and checks the file on disk: its name, its format, its size in
 * pixels, and what happens to a file already there. The dialogs are driven through replaceable
 * runners: a runner gets the real dialog, sets it as a user would and answers with the chosen
 * path, where an empty one means nothing was chosen. A runner stays in place until it is reset, so
 * the tests reset it before they compare or leave that to a destructor. A new plot and an emptied
 * folder await each test, and the folder listings compared at the end rely on that.
 */
#include "components/chart/ChartImage.h"
#include "components/chart/QCustomPlotHeaders.h"
#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "fuzzy/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// Plays the user of the save dialog: chooses `nameFilter`, types `name` and
// presses Save, so that the dialog's own handling of the name runs. Answers
// as the dialog does: the chosen file, or "" when it stayed open.
struct SaveAs {
    // The filter and the name are copied into the runner, which runs later, inside
    // SaveChartImageAs, when references to the arguments could be stale.
    SaveAs(const QString& nameFilter, const QString& name)
    {
        SetFileDialogRunner([nameFilter, name](QFileDialog& dialog) {
            dialog.selectNameFilter(nameFilter);
            dialog.selectFile(name);
            // Qt's own dialog gives its button box this object name. Without the box there is
            // nothing to press, and the run is aborted rather than reported as a wrong file.
            auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
            if (!buttons || !buttons->button(QDialogButtonBox::Save))
                qFatal("the save dialog has no Save button");
            // The click is handled before it returns, the overwrite question included. Answering
            // No to that question leaves the result short of Accepted, so the next line gives an
            // empty path.
            buttons->button(QDialogButtonBox::Save)->click();
            return dialog.result() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        });
    }
    // A failed comparison returns from the test at once. Resetting here covers that way out too,
    // so the next test does not meet this runner.
    ~SaveAs() { SetFileDialogRunner({}); }
};

} // namespace

// Qt Test calls init and cleanup around each run of a test, a data row counting as a run. A slot
// ending in _data supplies the rows for the slot of the same name.
class ChartImageTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A test may leave its plot changed, so the next one gets its own.
        plot = std::make_unique<QCustomPlot>();
        plot->resize(240, 160);
        plot->addGraph()->setData({0, 1, 2}, {0, 1, 0});
        plot->rescaleAxes();
        QVERIFY(folder.isValid());
    }
    // Needed after each row, not just each test: the rows share one folder, and a leftover file
    // would spoil the next listing.
    void cleanup()
    {
        plot.reset();
        // QDir::Files alone passes over named pipes and device nodes; QDir::System adds them, so
        // those made by the last test are removed as well.
        for (const QString& file : QDir(folder.path()).entryList(QDir::Files | QDir::System))
            QVERIFY(QFile::remove(folder.filePath(file)));
        // Without NoDotAndDotDot the list would hold "." and "..", and the recursive removal would
        // reach the folder's parent.
        for (const QString& inner : QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QDir(folder.filePath(inner)).removeRecursively());
    }

    // Before any task or file was chosen in this run: the user's documents,
    // not the working folder (the install folder, started from a menu).
    void aFirstDialogStartsInTheDocumentsFolder()
    {
        // Qt Test runs the slots in the order they are declared, so this one has to stay first:
        // after a test that accepts a file, the dialog would no longer be the first of the run.
        QString started;
        SetFileDialogRunner([&](QFileDialog& dialog) {
            started = dialog.directory().absolutePath();
            return QString();
        });
        SaveChartImageAs(*plot, "chart");
        SetFileDialogRunner({});
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A machine may have no documents folder, as a bare build account does; the home folder is
        // expected then.
        QCOMPARE(started, QFileInfo(documents).isDir() ? QDir(documents).absolutePath() : QDir::homePath());
        QVERIFY(started != QDir::currentPath());
    }

    void writtenInTheFormatItsNameSays_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("format"); // as QImageReader names it; "pdf" for PDF
        QTest::addColumn<QString>("written");
        const QString png = "PNG (*.png)", jpeg = "JPEG (*.jpg *.jpeg)", bmp = "BMP (*.bmp)", pdf = "PDF (*.pdf)";
        // The name's extension decides, whatever the filter.
        QTest::newRow("png") << png << "chart.png" << QByteArray("png") << "chart.png";
        QTest::newRow("jpg under PNG") << png << "chart.jpg" << QByteArray("jpeg") << "chart.jpg";
        // An extension is recognised in capitals too, and stays in the name as it was typed.
        QTest::newRow("JPEG in capitals under PDF") << pdf << "chart.JPEG" << QByteArray("jpeg") << "chart.JPEG";
        QTest::newRow("bmp under JPEG") << jpeg << "chart.bmp" << QByteArray("bmp") << "chart.bmp";
        QTest::newRow("pdf under BMP") << bmp << "chart.pdf" << QByteArray("pdf") << "chart.pdf";
        // No extension, or one of no format: the filter's is added.
        QTest::newRow("none under JPEG") << jpeg << "chart" << QByteArray("jpeg") << "chart.jpg";
        QTest::newRow("none under PDF") << pdf << "chart" << QByteArray("pdf") << "chart.pdf";
        // "gif" is none of the four formats, so it counts as part of the name and the filter's
        // extension follows it: "chart.gif" becomes "chart.gif.png".
        QTest::newRow("gif under PNG") << png << "chart.gif" << QByteArray("png") << "chart.gif.png";
        QTest::newRow("gif under BMP") << bmp << "chart.gif" << QByteArray("bmp") << "chart.gif.bmp";
        // The "2" after the dot is treated like any unknown extension and kept. Of the filter's
        // two extensions the first, jpg, is added.
        QTest::newRow("dotted name under JPEG") << jpeg << "v1.2" << QByteArray("jpeg") << "v1.2.jpg";
        // The dot already there is used, so the name does not become "chart..png".
        QTest::newRow("closing dot under PNG") << png << "chart." << QByteArray("png") << "chart.png";
    }
    void writtenInTheFormatItsNameSays()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QByteArray, format);
        QFETCH(QString, written);
        // The full path is typed, as the dialog may start in another folder. The object must have
        // a name: a temporary would be destroyed at the end of this line and take its runner away
        // before the save.
        SaveAs user(filter, folder.filePath(typed));
        SaveChartImageAs(*plot, "chart");

        // That file alone, nothing under the name as typed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(written));
        const QString path = folder.filePath(written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Eight bytes are the length of the PNG signature, the longest of the four.
        const QByteArray start = file.read(8);
        const std::map<QByteArray, QByteArray> signatures = {
            {"png", "\x89PNG\r\n\x1a\n"}, {"jpeg", "\xff\xd8\xff"}, {"bmp", "BM"}, {"pdf", "%PDF-"}};
        QVERIFY2(start.startsWith(signatures.at(format)), start.toHex().constData());
        if (format == "pdf")
            return;
        QImageReader reader(path);
        // Makes the reader ignore the extension, which would otherwise guide its choice of format.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        // The picture is expected in device pixels: 240 by 160 at a ratio of 1, 480 by 320 at a
        // ratio of 2.
        QCOMPARE(reader.size(), plot->size() * plot->devicePixelRatioF());
        // The size can come from the header alone; decoding the whole picture also finds a file
        // cut short.
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    }

    // As a user does it: into another folder, then another type from the
    // list, then Save. The name keeps its folder and base name.
    void aChangeOfTypeKeepsTheFolderAndTheName()
    {
        QVERIFY(QDir(folder.path()).mkdir("Отчеты"));
        const QString chosenFolder = folder.filePath("Отчеты");
        QString offered;
        QString renamed;
        SetFileDialogRunner([&](QFileDialog& dialog) {
            // Read before anything is changed, to catch the name the dialog opens with.
            offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            dialog.setDirectory(chosenFolder);
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
            if (!types || !buttons)
                return QString();
            // Down from PNG, as a user steps through the list: JPEG.
            QTest::keyClick(types, Qt::Key_Down);
            // Read before Save is pressed: the extension has to change in the open dialog as soon
            // as the type does, not just in the written file.
            renamed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            buttons->button(QDialogButtonBox::Save)->click();
            return dialog.result() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        });
        SaveChartImageAs(*plot, "Шкала важности");
        SetFileDialogRunner({});
        QCOMPARE(offered, "Шкала важности.png");
        QCOMPARE(renamed, "Шкала важности.jpg");
        QCOMPARE(QDir(chosenFolder).entryList(QDir::Files), QStringList("Шкала важности.jpg"));
        // The folder the user left must stay without a picture.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    // The name as a native dialog returns it, completed apart from any
    // dialog: the folder stays, only the extension may change.
    void returnedNameIsCompleted_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<QString>("completed");
        const QString png = "PNG (*.png)", jpeg = "JPEG (*.jpg *.jpeg)", pdf = "PDF (*.pdf)";
        // Forward slashes, as Qt writes paths on each platform. The rows compare strings, so none
        // of these folders has to exist.
        const QString in = "C:/Users/Анна/Документы/";
        QTest::newRow("as chosen") << pdf << in + "chart.pdf" << in + "chart.pdf";
        // The last extension is the chosen filter's and the one before it names another of the
        // formats, so the last is taken as added by the dialog: "chart.jpg.png" under PNG gives
        // "chart.jpg".
        QTest::newRow("typed jpg, PNG added") << png << in + "chart.jpg.png" << in + "chart.jpg";
        QTest::newRow("typed JPEG, PDF added") << pdf << in + "a.b.JPEG.pdf" << in + "a.b.JPEG";
        // Both extensions name the same format, so nothing is gained by dropping one and the name
        // stays.
        QTest::newRow("typed twice as chosen") << png << in + "chart.png.png" << in + "chart.png.png";
        // Here the last extension is not the chosen filter's, so the dialog did not add it and it
        // is kept.
        QTest::newRow("another format's last") << jpeg << in + "chart.jpg.png" << in + "chart.jpg.png";
        QTest::newRow("unknown before chosen") << png << in + "chart.gif.png" << in + "chart.gif.png";
        // Dropping ".png" would leave ".jpg", a name with nothing before its extension.
        QTest::newRow("only an extension before") << png << in + ".jpg.png" << in + ".jpg.png";
        QTest::newRow("no extension") << jpeg << in + "chart" << in + "chart.jpg";
        // The dot belongs to the folder. The file name itself has no extension and gets the
        // filter's.
        QTest::newRow("dotted folder") << png << "/tmp/v1.2/chart"
                                       << "/tmp/v1.2/chart.png";
    }
    void returnedNameIsCompleted()
    {
        QFETCH(QString, filter);
        QFETCH(QString, returned);
        QFETCH(QString, completed);
        QCOMPARE(ImageFileName(returned, filter), completed);
    }

    // A native dialog asked about "chart.jpg.png"; "chart.jpg" is written
    // only after a question of our own.
    void aCompletedNameIsReplacedOnlyWhenTheUserAgrees()
    {
        const QString existing = folder.filePath("chart.jpg");
        // Refusal comes first, then consent; the file is written anew in each round, so both start
        // from the same content.
        for (const bool agree : {false, true}) {
            {
                QFile file(existing);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("kept");
            }
            // The path is returned without pressing Save, so Qt's dialog asks nothing itself and
            // the question seen below is the program's own.
            SetFileDialogRunner([&](QFileDialog& dialog) {
                dialog.selectNameFilter("PNG (*.png)");
                return folder.filePath("chart.jpg.png");
            });
            QString question;
            // The return type is spelled out because the lambda returns both a button and nullptr,
            // from which none can be deduced.
            SetSaveQuestionRunner([&](QMessageBox& box) -> QAbstractButton* {
                question = box.text();
                // The button is found by its role, which does not depend on its caption or
                // language.
                for (QAbstractButton* button : box.buttons())
                    if (box.buttonRole(button) == (agree ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                        return button;
                return nullptr;
            });
            SaveChartImageAs(*plot, "chart");
            // Both runners hold references to locals of this round, so they go before a failing
            // comparison can leave the test.
            SetFileDialogRunner({});
            SetSaveQuestionRunner({});
            // The string is new in each round, so this also shows that the question was asked.
            QCOMPARE(question, "Файл «chart.jpg» уже существует.\nЗаменить его?");
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList("chart.jpg"));
            QFile file(existing);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The old content begins with "kep", which is no JPEG signature; the start of the file
            // thus tells whether it was replaced.
            QCOMPARE(file.read(3).startsWith("\xff\xd8\xff"), agree);
        }
    }

    // Qt's dialog asks before it overwrites a file; it must ask about the
    // file that would be written, not the name as typed.
    void overwriteQuestionNamesTheCompletedFile()
    {
        const QString existing = folder.filePath("chart.gif.png");
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        QString question;
        // The question is modal and blocks inside the click on Save. A timer still fires in its
        // event loop and can answer it from there.
        QTimer answerNo;
        QObject::connect(&answerNo, &QTimer::timeout, [&] {
            // Ticks that come while no message box is open do nothing, and the timer tries again.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        answerNo.start(10);
        // The typed "chart.gif" does not exist, but its completed form does; a question about the
        // typed name would not be asked at all.
        SaveAs user("PNG (*.png)", folder.filePath("chart.gif"));
        SaveChartImageAs(*plot, "chart");

        QVERIFY2(question.contains("chart.gif.png"), qPrintable(question));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList("chart.gif.png"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    // SaveChartImage gets no filter from which to complete a name, so an unknown extension has to
    // end in an exception.
    void nameOfNoFormatIsAnError()
    {
        try {
            SaveChartImage(*plot, folder.filePath("chart.gif"));
            QFAIL("no error");
        } catch (const fuzzy::Exception& error) {
            QCOMPARE(QString::fromStdString(error.Message()),
                     "Не удалось сохранить изображение в «" +
                         QDir::toNativeSeparators(folder.filePath("chart.gif")) +
                         "»: расширение имени не указывает ни на PNG, ни на JPEG, ни на BMP, ни на PDF");
        }
        // The refusal must leave no empty or half-written file behind.
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // QCustomPlot writes into the file as it is: a named pipe would hold it
    // until someone reads, a device take the picture into the void.
    void aPictureIsNeverWrittenIntoWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG into a named pipe") << "pipe"
                                               << "chart.png";
        QTest::newRow("PDF into a named pipe") << "pipe"
                                               << "chart.pdf";
        QTest::newRow("PNG into a device") << "device"
                                           << "chart.png";
    }
    void aPictureIsNeverWrittenIntoWhatIsNotARegularFile()
    {
#if !defined(Q_OS_UNIX)
        QSKIP("named pipes and device nodes in a folder are Unix's");
#else
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QString path = folder.filePath(name);
        // The Unix calls below take the name in the file system's encoding.
        const QByteArray node = QFile::encodeName(path);
        int reader = -1;
        if (kind == "device") {
            // /dev/null's numbers.
            if (mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device made: not root here");
        } else {
            QCOMPARE(mkfifo(node.constData(), 0666), 0);
            // A reader already waiting, with room for the whole picture: a
            // write into the pipe would neither wait nor be lost.
            reader = open(node.constData(), O_RDONLY | O_NONBLOCK);
            // O_NONBLOCK lets the open succeed before there is a writer, and lets the read below
            // return at once when the pipe is empty.
            QVERIFY(reader >= 0);
            fcntl(reader, F_SETPIPE_SZ, 1 << 20);
        }
        struct stat was = {};
        QCOMPARE(stat(node.constData(), &was), 0);
        // Stands unless an exception replaces it, so a save that succeeds fails the comparison
        // below, after the reader has been closed.
        QString message = QStringLiteral("no error");
        try {
            SaveChartImage(*plot, path);
        } catch (const fuzzy::Exception& error) {
            message = QString::fromStdString(error.Message());
        }
        char byte = 0;
        // The variable hides the function of the same name, hence the leading colons. The result
        // is 1 if a byte of the picture arrived, 0 when there is no writer, and -1 on an error.
        const auto read = reader >= 0 ? ::read(reader, &byte, 1) : 0;
        // Closed before the checks, as a failing one returns and would leave the descriptor open.
        if (reader >= 0)
            close(reader);

        QCOMPARE(message, "Не удалось сохранить изображение в «" + QDir::toNativeSeparators(path) +
                              "»: это не обычный файл");
        QVERIFY2(read <= 0, "the picture went into the pipe");
        struct stat is = {};
        QCOMPARE(stat(node.constData(), &is), 0);
        // The same inode shows that the node was not replaced by a new file under its name; the
        // mode, which holds the file type, shows that it is still a pipe or a device.
        QCOMPARE(is.st_ino, was.st_ino);
        QCOMPARE(is.st_mode, was.st_mode);
        // System brings pipes and devices into the listing, so a temporary file left beside the
        // node would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList(name));
#endif
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<QCustomPlot> plot;
};

QTEST_MAIN(ChartImageTest)
#include "ChartImageTest.moc"
