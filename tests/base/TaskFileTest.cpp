#include "base/TaskFile.h"
#include "fuzzy/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        QTest::newRow("broken UTF-8") << broken << "не является задачей: это не текст UTF-8";
        QTest::newRow("overlong UTF-8")
            << QByteArray("{\"format\": \"\xC0\xAF\"}") << "не является задачей: это не текст UTF-8";
        QTest::newRow("empty") << QByteArray() << "не является задачей: он пуст";
        QTest::newRow("garbage") << QByteArray("garbage")
                                 << "не является задачей: это не JSON, в байте 1 недопустимое значение";
        const QByteArray cut = TaskToJson(OddTask()).chopped(10);
        // In the middle of the last key, "version": Qt's reader counts one
        // past the last byte it took.
        QTest::newRow("cut short") << cut
                                   << "не является задачей: это не JSON, в байте " +
                                          QString::number(cut.size() + 1) + " строка не закрыта";
        QTest::newRow("a list") << QByteArray("[]") << "не является задачей: в нём нет объекта JSON";
        QTest::newRow("other format") << with([](QJsonObject& o) { o["format"] = "other"; })
                                      << "не является задачей: «format» — не «quorvane-task»";
        QTest::newRow("no format") << with([](QJsonObject& o) { o.remove("format"); })
                                   << "не является задачей: «format» — не «quorvane-task»";
        QTest::newRow("newer") << with([](QJsonObject& o) {
            o["version"] = 2;
        }) << "записан более новой версией программы: формат задачи 2, а эта версия читает до 1";
        QTest::newRow("version 0") << with([](QJsonObject& o) { o["version"] = 0; })
                                   << "повреждён: «version» — 0, такой версии формата задачи нет";
        QTest::newRow("version as text")
            << with([](QJsonObject& o) { o["version"] = "1"; }) << "повреждён: «version» — не число";
        QTest::newRow("no version") << with([](QJsonObject& o) { o.remove("version"); })
                                    << "повреждён: нет ключа «version»";
        QTest::newRow("no grade count") << with([](QJsonObject& o) {
            QJsonObject counts = o["counts"].toObject();
            counts.remove("grades");
            o["counts"] = counts;
        }) << "повреждён: нет ключа «counts.grades»";
        QTest::newRow("counts a list") << with([](QJsonObject& o) { o["counts"] = QJsonArray(); })
                                       << "повреждён: «counts» — не объект";
        QTest::newRow("count a number") << with([](QJsonObject& o) {
            QJsonObject counts = o["counts"].toObject();
            counts["criteria"] = 2;
            o["counts"] = counts;
        }) << "повреждён: «counts.criteria» — не текст";
        QTest::newRow("middle column a text") << with([](QJsonObject& o) { o["middleColumn"] = "yes"; })
                                              << "повреждён: «middleColumn» — не логическое значение";
        QTest::newRow("no separator") << with([](QJsonObject& o) { o.remove("decimalSeparator"); })
                                      << "повреждён: нет ключа «decimalSeparator»";
        QTest::newRow("five alternatives") << with([](QJsonObject& o) {
            QJsonArray ratings = o["ratings"].toArray();
            ratings.removeLast();
            o["ratings"] = ratings;
        }) << "повреждён: в «ratings» 5 элементов вместо 6";
        QTest::newRow("seven ratings") << with([](QJsonObject& o) {
            QJsonArray ratings = o["ratings"].toArray();
            QJsonArray third = ratings[2].toArray();
            third.append("1");
            ratings[2] = third;
            o["ratings"] = ratings;
        }) << "повреждён: в «ratings[2]» 7 элементов вместо 6";
        QTest::newRow("grade without middle") << with([](QJsonObject& o) {
            QJsonArray scale = o["scale"].toArray();
            scale[4] = QJsonArray({"0", "1"});
            o["scale"] = scale;
        }) << "повреждён: в «scale[4]» 2 элемента вместо 3";
        QTest::newRow("a number for a cell") << with([](QJsonObject& o) {
            QJsonArray scale = o["scale"].toArray();
            scale[1] = QJsonArray({"0", 1, "0,5"});
            o["scale"] = scale;
        }) << "повреждён: «scale[1][1]» — не текст";
        QTest::newRow("importance an object") << with([](QJsonObject& o) { o["importance"] = QJsonObject(); })
                                              << "повреждён: «importance» — не список";
        QByteArray surrogate = TaskToJson(OddTask());
        surrogate.replace("Середина?", "\\ud800");
        QTest::newRow("lone surrogate") << surrogate << "повреждён: «scale[1][0]» — недопустимый текст Юникода";
    }
    void badFilesNameTheFileAndTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.quorvane"));
        Write(path, bytes);
        const QString message = Message([&] { ReadTaskFile(path); });
        QCOMPARE(message, "Файл «" + QDir::toNativeSeparators(path) + "» " + reason);
    }

    void unreadableAndHugeFilesAreNotRead()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("missing.quorvane"));
        QCOMPARE(Message([&] { ReadTaskFile(missing); }),
                 "Не удалось прочитать файл «" + QDir::toNativeSeparators(missing) + "»: файл не найден");
        const QString nowhere = folder.filePath(QStringLiteral("no folder/missing.quorvane"));
        QCOMPARE(Message([&] { ReadTaskFile(nowhere); }),
                 "Не удалось прочитать файл «" + QDir::toNativeSeparators(nowhere) + "»: папка не существует");
        QCOMPARE(Message([&] { ReadTaskFile(folder.path()); }),
                 "Не удалось прочитать файл «" + QDir::toNativeSeparators(folder.path()) + "»: это папка");

        // Up to the limit a file is read; one byte more is refused unread.
        const QString path = folder.filePath(QStringLiteral("large.quorvane"));
        QByteArray padded = TaskToJson(OddTask());
        padded.append(QByteArray(TaskFileLimit - padded.size(), ' '));
        Write(path, padded);
        QVERIFY(ReadTaskFile(path) == OddTask());
        QFile file(path);
        QVERIFY(file.resize(TaskFileLimit + 1));
        QCOMPARE(Message([&] { ReadTaskFile(path); }),
                 "Файл «" + QDir::toNativeSeparators(path) + "» слишком велик для задачи: больше 64 МиБ");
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
        QCOMPARE(Message([&] { WriteTaskFile(path, task); }), "Не удалось сохранить задачу в «" +
                                                                  QDir::toNativeSeparators(path) +
                                                                  "»: файл задачи был бы больше 64 МиБ");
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

        // EFBIG, which Qt gives as a WriteError.
        QCOMPARE(message, "Не удалось сохранить задачу в «" + QDir::toNativeSeparators(path) + "»: ошибка записи");
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"kept.quorvane"}));

#endif
    }

    // Qt's and the system's texts are in the language of the locale and of
    // Qt's translations (Russian in the program, English here) and name the
    // file again in a spelling of their own: a message quoting them is not
    // equal to these whole.
    void aMessageAboutAFileIsOneRussianSentence_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("garbage")
            << "read"
            << "garbage.quorvane"
            << "Файл «PATH» не является задачей: это не JSON, в байте 1 недопустимое значение";
        QTest::newRow("missing") << "read"
                                 << "missing.quorvane"
                                 << "Не удалось прочитать файл «PATH»: файл не найден";
        QTest::newRow("read-only") << "write"
                                   << "ro.quorvane"
                                   << "Не удалось сохранить задачу в «PATH»: файл защищён от записи";
        QTest::newRow("no folder") << "write"
                                   << "no folder/task.quorvane"
                                   << "Не удалось сохранить задачу в «PATH»: папка не существует";
        QTest::newRow("a folder") << "write"
                                  << "folder.quorvane"
                                  << "Не удалось сохранить задачу в «PATH»: это папка";
    }
    void aMessageAboutAFileIsOneRussianSentence()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (name == "garbage.quorvane")
            Write(path, "garbage");
        if (name == "folder.quorvane")
            QVERIFY(QDir(folder.path()).mkdir(name));
        if (name == "ro.quorvane") {
            WriteTaskFile(path, TTask());
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            if (QFileInfo(path).isWritable())
                QSKIP("the file stays writable for this user (root on Unix); Windows and Wine run this row");
        }
        const QString message = Message([&] {
            if (action == "read")
                ReadTaskFile(path);
            else
                WriteTaskFile(path, OddTask());
        });
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(message, QString(expected).replace("PATH", QDir::toNativeSeparators(path)));
    }
};

QTEST_APPLESS_MAIN(TaskFileTest)
#include "TaskFileTest.moc"
