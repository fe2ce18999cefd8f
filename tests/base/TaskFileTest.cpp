#include "base/TaskFile.h"
#include "fuzzy/Errors.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Texts a user may leave in any cell: odd, invalid, long, in any script.
TTask OddTask()
{
    TTask task;
    task.Grades = QStringLiteral("7");
    task.Alternatives = QStringLiteral(" $1A");
    task.Criteria = QStringLiteral("два");
    const QStringList odd = {
        QStringLiteral("0,25"),
        QStringLiteral(""),
        QStringLiteral("-1,5E2 "),
        QStringLiteral("Середина?"),
        QStringLiteral("😀 emoji"),
        QStringLiteral("a\tb\nc"),
        QStringLiteral("\"quoted\" \\ back"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QString(5000, QLatin1Char('9')),
        QStringLiteral("1e99999"),
    };
    int next = 0;
    for (auto& grade : task.Scale)
        for (QString& text : grade)
            text = odd[next++ % odd.size()];
    for (QString& text : task.Importance)
        text = odd[next++ % odd.size()];
    for (auto& alternative : task.Ratings)
        for (QString& text : alternative)
            text = odd[next++ % odd.size()];
    task.MiddleColumn = true;
    task.DecimalSeparator = QStringLiteral(",");
    return task;
}

QJsonObject OddObject()
{
    return QJsonDocument::fromJson(TaskToJson(OddTask())).object();
}

QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

QString Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const fuzzy::Exception& error) {
        return QString::fromStdString(error.Message());
    }
    return QStringLiteral("no error");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

class TaskFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextComesBackAsWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("задача 😀.quorvane"));
        const TTask task = OddTask();
        WriteTaskFile(path, task);
        QVERIFY(ReadTaskFile(path) == task);
        // And as one object with the documented keys and shapes.
        const QJsonObject object = QJsonDocument::fromJson(Contents(path)).object();
        QCOMPARE(object.keys(), QStringList({"counts", "decimalSeparator", "format", "importance", "middleColumn",
                                             "ratings", "scale", "version"}));
        QCOMPARE(object["format"].toString(), "quorvane-task");
        QCOMPARE(object["version"].toInt(), 1);
        QCOMPARE(object["counts"].toObject()["alternatives"].toString(), " $1A");
        QCOMPARE(object["scale"][1][2].toString(), task.Scale[1][2]);
        QCOMPARE(object["ratings"][2][5].toString(), task.Ratings[2][5]);
    }

    void examplesAreWrittenAsTheProgramWritesThem()
    {
        const QStringList examples = QDir(QStringLiteral(EXAMPLES_DIR)).entryList({"*.quorvane"}, QDir::Files);
        QCOMPARE(examples.size(), 2);
        for (const QString& name : examples) {
            const QByteArray bytes = Contents(QStringLiteral(EXAMPLES_DIR "/") + name);
            QCOMPARE(TaskToJson(TaskFromJson(bytes)), bytes);
        }
    }

    void badFilesNameTheFileAndTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const auto with = [](const std::function<void(QJsonObject&)>& change) {
            QJsonObject object = OddObject();
            change(object);
            return Json(object);
        };
        QByteArray broken = TaskToJson(OddTask());
        broken.replace("Середина?", "\xC3\x28");
        QTest::newRow("broken UTF-8") << broken << "is not UTF-8 text";
        QTest::newRow("overlong UTF-8") << QByteArray("{\"format\": \"\xC0\xAF\"}") << "is not UTF-8 text";
        QTest::newRow("empty") << QByteArray() << "is not JSON: illegal value at byte 0";
        QTest::newRow("cut short") << TaskToJson(OddTask()).chopped(10) << "is not JSON: ";
        QTest::newRow("a list") << QByteArray("[]") << "is not a task file: it holds no JSON object";
        QTest::newRow("other format") << with([](QJsonObject& o) { o["format"] = "other"; })
                                      << "is not a task file: its \"format\" is not \"quorvane-task\"";
        QTest::newRow("no format") << with([](QJsonObject& o) { o.remove("format"); })
                                   << "is not a task file: its \"format\" is not \"quorvane-task\"";
        QTest::newRow("newer") << with([](QJsonObject& o) { o["version"] = 2; })
                               << "was written by a newer version (task format 2; this one reads up to 1)";
        QTest::newRow("version 0") << with([](QJsonObject& o) {
            o["version"] = 0;
        }) << "is not a valid task file: \"version\" is 0, not a version of the task format";
        QTest::newRow("version as text") << with([](QJsonObject& o) { o["version"] = "1"; })
                                         << "is not a valid task file: \"version\" is not a number";
        QTest::newRow("no version") << with([](QJsonObject& o) { o.remove("version"); })
                                    << "is not a valid task file: \"version\" is missing";
        QTest::newRow("no grade count") << with([](QJsonObject& o) {
            QJsonObject counts = o["counts"].toObject();
            counts.remove("grades");
            o["counts"] = counts;
        }) << "is not a valid task file: \"counts.grades\" is missing";
        QTest::newRow("counts a list") << with([](QJsonObject& o) { o["counts"] = QJsonArray(); })
                                       << "is not a valid task file: \"counts\" is not an object";
        QTest::newRow("count a number") << with([](QJsonObject& o) {
            QJsonObject counts = o["counts"].toObject();
            counts["criteria"] = 2;
            o["counts"] = counts;
        }) << "is not a valid task file: \"counts.criteria\" is not a text";
        QTest::newRow("middle column a text")
            << with([](QJsonObject& o) { o["middleColumn"] = "yes"; })
            << "is not a valid task file: \"middleColumn\" is neither true nor false";
        QTest::newRow("no separator") << with([](QJsonObject& o) { o.remove("decimalSeparator"); })
                                      << "is not a valid task file: \"decimalSeparator\" is missing";
        QTest::newRow("five alternatives") << with([](QJsonObject& o) {
            QJsonArray ratings = o["ratings"].toArray();
            ratings.removeLast();
            o["ratings"] = ratings;
        }) << "is not a valid task file: \"ratings\" has 5 entries instead of 6";
        QTest::newRow("seven ratings") << with([](QJsonObject& o) {
            QJsonArray ratings = o["ratings"].toArray();
            QJsonArray third = ratings[2].toArray();
            third.append("1");
            ratings[2] = third;
            o["ratings"] = ratings;
        }) << "is not a valid task file: \"ratings[2]\" has 7 entries instead of 6";
        QTest::newRow("grade without middle") << with([](QJsonObject& o) {
            QJsonArray scale = o["scale"].toArray();
            scale[4] = QJsonArray({"0", "1"});
            o["scale"] = scale;
        }) << "is not a valid task file: \"scale[4]\" has 2 entries instead of 3";
        QTest::newRow("a number for a cell") << with([](QJsonObject& o) {
            QJsonArray scale = o["scale"].toArray();
            scale[1] = QJsonArray({"0", 1, "0,5"});
            o["scale"] = scale;
        }) << "is not a valid task file: \"scale[1][1]\" is not a text";
        QTest::newRow("importance an object") << with([](QJsonObject& o) { o["importance"] = QJsonObject(); })
                                              << "is not a valid task file: \"importance\" is not a list";
        QByteArray surrogate = TaskToJson(OddTask());
        surrogate.replace("Середина?", "\\ud800");
        QTest::newRow("lone surrogate")
            << surrogate << "is not a valid task file: \"scale[1][0]\" is not valid Unicode text";
    }
    void badFilesNameTheFileAndTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.quorvane"));
        Write(path, bytes);
        const QString message = Message([&] { ReadTaskFile(path); });
        QVERIFY2(message.startsWith("'" + QDir::toNativeSeparators(path) + "' " + reason), qPrintable(message));
    }

    void unreadableAndHugeFilesAreNotRead()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("missing.quorvane"));
#if defined(_WIN32)
        // Windows words it in its own way, and Wine in yet another.
        QFile probe(missing);
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        const QString reason = probe.errorString();
#else
        const QString reason = QStringLiteral("No such file or directory");
#endif
        QCOMPARE(Message([&] { ReadTaskFile(missing); }),
                 "'" + QDir::toNativeSeparators(missing) + "' cannot be read: " + reason);
        QCOMPARE(Message([&] { ReadTaskFile(folder.path()); }),
                 "'" + QDir::toNativeSeparators(folder.path()) + "' cannot be read: it is a folder");

        // Up to the limit a file is read; one byte more is refused unread.
        const QString path = folder.filePath(QStringLiteral("large.quorvane"));
        QByteArray padded = TaskToJson(OddTask());
        padded.append(QByteArray(TaskFileLimit - padded.size(), ' '));
        Write(path, padded);
        QVERIFY(ReadTaskFile(path) == OddTask());
        QFile file(path);
        QVERIFY(file.resize(TaskFileLimit + 1));
        QCOMPARE(Message([&] { ReadTaskFile(path); }),
                 "'" + QDir::toNativeSeparators(path) + "' is too large for a task file (more than 64 MiB)");
    }

    void unknownKeysAreIgnored()
    {
        QJsonObject object = OddObject();
        object["comment"] = "from a later tool";
        QJsonObject counts = object["counts"].toObject();
        counts["extra"] = 1;
        object["counts"] = counts;
        QVERIFY(TaskFromJson(Json(object)) == OddTask());
    }

    void numberTextsTakeTheCurrentSeparator_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("opened");
        QTest::newRow("comma to point") << "1,50"
                                        << ","
                                        << "."
                                        << "1.50";
        QTest::newRow("point to comma") << "-1.5E2 "
                                        << "."
                                        << ","
                                        << "-1,5E2 ";
        QTest::newRow("not a number then") << "1.50"
                                           << ","
                                           << "."
                                           << "1.50";
        QTest::newRow("text") << "от 1,5"
                              << ","
                              << "."
                              << "от 1,5";
        QTest::newRow("same separator") << "1,5"
                                        << ","
                                        << ","
                                        << "1,5";
        QTest::newRow("two characters read as a point") << "1.5"
                                                        << ",,"
                                                        << ","
                                                        << "1,5";
        QTest::newRow("empty reads as a point") << "2.5"
                                                << ""
                                                << ","
                                                << "2,5";
        QTest::newRow("Arabic separator") << "1٫5"
                                          << "٫"
                                          << ","
                                          << "1,5";
    }
    void numberTextsTakeTheCurrentSeparator()
    {
        QFETCH(QString, saved);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, opened);
        TTask task;
        task.DecimalSeparator = from;
        task.Grades = task.Alternatives = task.Criteria = saved;
        for (auto& grade : task.Scale)
            grade.fill(saved);
        task.Importance.fill(saved);
        for (auto& alternative : task.Ratings)
            alternative.fill(saved);
        TTask expected;
        expected.DecimalSeparator = to;
        expected.Grades = expected.Alternatives = expected.Criteria = opened;
        for (auto& grade : expected.Scale)
            grade.fill(opened);
        expected.Importance.fill(opened);
        for (auto& alternative : expected.Ratings)
            alternative.fill(opened);
        QVERIFY(WithSeparator(task, to) == expected);
    }

    void savingRefusesWhatCouldNotBeOpened()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("huge.quorvane"));
        TTask task;
        task.Ratings[5][5] = QString(TaskFileLimit, QLatin1Char('1'));
        QCOMPARE(Message([&] { WriteTaskFile(path, task); }),
                 "'" + QDir::toNativeSeparators(path) + "' is too large for a task file (more than 64 MiB)");
        QVERIFY(!QFile::exists(path));
    }

    void aFailedSaveKeepsTheEarlierFile()
    {
#if !defined(Q_OS_UNIX)
        QSKIP("a full disk is stood in for by a file size limit, which only Unix has");
#else
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.quorvane"));
        TTask earlier;
        WriteTaskFile(path, earlier);
        const QByteArray before = Contents(path);

        // A disk that fills up after 100 bytes: writes beyond fail with EFBIG
        // (even for root, unlike a read-only folder).
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit full{100, limit.rlim_max};
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        const QString message = Message([&] { WriteTaskFile(path, OddTask()); });
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);

        QCOMPARE(message, "Cannot save the task to '" + QDir::toNativeSeparators(path) + "': File too large");
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"kept.quorvane"}));

        const QString nowhere = folder.filePath(QStringLiteral("no folder/task.quorvane"));
        QVERIFY2(Message([&] {
                     WriteTaskFile(nowhere, earlier);
                 }).startsWith("Cannot save the task to '" + nowhere + "': "),
                 qPrintable(Message([&] { WriteTaskFile(nowhere, earlier); })));
#endif
    }
};

QTEST_APPLESS_MAIN(TaskFileTest)
#include "TaskFileTest.moc"
