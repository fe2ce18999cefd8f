/*
 * Checks that a task survives being turned into JSON, written to a file and read back, and that
 * damaged input or an impossible save ends in one exact Russian message. Helpers build tasks full
 * of awkward texts, edit their parsed JSON into faulty variants, and turn a thrown
 * fuzzy::Exception into a string that can be compared. Qt Test runs each private slot; where a
 * slot has a partner ending in _data, that partner fills a table first and the slot runs once per
 * row. Tests that touch the disk work in a QTemporaryDir of their own, so they share no files.
 */
#include "base/TaskFile.h"
#include "fuzzy/Errors.h"
#include "support/NameCases.h"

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
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

// Texts a user may leave in any cell: odd, invalid, long, in any script.
TTask OddTask()
{
    // The counts are held as texts, so "два" or a leading space is a legal value here and has to
    // come back unchanged.
    TTask task;
    task.Grades = QStringLiteral("7");
    task.Alternatives = QStringLiteral(" $1A");
    task.Criteria = QStringLiteral("два");
    // The position in this list matters: other tests rely on "Середина?" at index 3 landing in
    // Scale[1][0], because a grade takes three texts.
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
    // One counter runs through the scale, the importances and the ratings without being reset, and
    // the remainder wraps it round the ten texts. Index 5 thus goes to Scale[1][2], and index 10
    // starts again with "0,25". Changing the number or order of the texts moves them to other
    // cells.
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

// Goes through TaskToJson and back, so tests that break a key start from an object that is
// otherwise valid. QJsonObject keeps its keys sorted, so the order in which the writer put them is
// lost here.
QJsonObject OddObject()
{
    return QJsonDocument::fromJson(TaskToJson(OddTask())).object();
}

// OddTask's texts as the second of three experts, shown; the others' texts
// in another order, odd names and weights in the task's separator, and an
// expert as a new task's first, which alone would be written as version 1.
TTask GroupTask()
{
    // The expert that OddTask shows is taken out with Expert(0) and becomes the middle one of
    // three, which keeps the odd importances and ratings in the shown place.
    TTask task = OddTask();
    std::vector<TExpert> experts = {{QStringLiteral("  Иванова "), QStringLiteral("2,5"), {}, {}},
                                    task.Expert(0),
                                    {ExpertName(1), QStringLiteral("1"), {}, {}}};
    experts[1].Name = QStringLiteral("😀 \"Петров\" \\");
    experts[1].Weight = QStringLiteral("-1,5E2 ");
    // The counter is not reset between the two experts, so no text repeats. The first gets
    // importances "1" to "6" and ratings "7,5" to "42,5"; the third goes on with "43" to "48" and
    // "49,5" to "84,5". An expert restored into the wrong place therefore compares unequal.
    int next = 0;
    for (TExpert* expert : {&experts[0], &experts[2]}) {
        for (QString& text : expert->Importance)
            text = QString::number(++next);
        for (auto& alternative : expert->Ratings)
            for (QString& text : alternative)
                text = QStringLiteral("%1,5").arg(++next);
    }
    // With index 1 shown, the middle expert's texts are in the task's own fields, and the first
    // and third are Others[0] and Others[1].
    task.SetExperts(experts, 1);
    return task;
}

// The version 2 counterpart of OddObject, where the experts are under "group" and not at the top
// level.
QJsonObject GroupObject()
{
    return QJsonDocument::fromJson(TaskToJson(GroupTask())).object();
}

QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

// Runs the action and gives the text of the fuzzy::Exception it throws. An action that throws
// nothing gives "no error", which matches none of the expected messages, so a missing refusal
// shows up as a failed comparison. Exceptions of other types are not caught.
QString Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const fuzzy::Exception& error) {
        return QString::fromStdString(error.Message());
    }
    return QStringLiteral("no error");
}

// Puts raw bytes on disk without going through WriteTaskFile, so that content which is not a valid
// task can be given to the reader. Opening truncates an existing file, and the destructor closes
// it, so the bytes are flushed before the caller reads them.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives a marker text when the file cannot be opened, so that an unreadable file is not mistaken
// for an empty one in a comparison.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

using Edit = std::function<void(TTask&)>;

} // namespace

// Needed to hold an Edit in a test data column. It specialises a Qt template, so it has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TaskFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextComesBackAsWritten()
    {
        QTemporaryDir folder;
        // The file name itself has a space, Cyrillic letters and an emoji, so the path handling is
        // tested along with the content.
        const QString path = folder.filePath(QStringLiteral("задача 😀.quorvane"));
        const TTask task = OddTask();
        WriteTaskFile(path, task);
        QVERIFY(ReadTaskFile(path) == task);
        // And as one object with the documented keys and shapes.
        const QJsonObject object = QJsonDocument::fromJson(Contents(path)).object();
        // QJsonObject::keys() gives the keys in sorted order, so this checks which keys exist, not
        // the order in which they stand in the file.
        QCOMPARE(object.keys(), QStringList({"counts", "decimalSeparator", "format", "importance", "middleColumn",
                                             "ratings", "scale", "version"}));
        QCOMPARE(object["format"].toString(), "quorvane-task");
        QCOMPARE(object["version"].toInt(), 1);
        QCOMPARE(object["counts"].toObject()["alternatives"].toString(), " $1A");
        QCOMPARE(object["scale"][1][2].toString(), task.Scale[1][2]);
        QCOMPARE(object["ratings"][2][5].toString(), task.Ratings[2][5]);
    }

    // The examples, written before tasks held experts, open as one expert
    // and are written again byte for byte.
    void examplesAreWrittenAsTheProgramWritesThem()
    {
        // EXAMPLES_DIR and THREE_EXPERTS are macros that must expand to string literals, since
        // they are pasted into QStringLiteral.
        const QStringList examples = QDir(QStringLiteral(EXAMPLES_DIR)).entryList({"*.quorvane"}, QDir::Files);
        // Without this count a wrong folder would give an empty list, and the loop would pass
        // without checking a single example.
        QCOMPARE(examples.size(), 2);
        for (const QString& name : examples) {
            const QByteArray bytes = Contents(QStringLiteral(EXAMPLES_DIR "/") + name);
            const TTask task = TaskFromJson(bytes);
            // The comparison is of bytes, so a change in indentation, key order or the final
            // newline fails here even if the meaning stays the same.
            QCOMPARE(TaskToJson(task), bytes);
            QCOMPARE(task.ExpertCount(), 1);
            QCOMPARE(task.ShownName, "Эксперт 1");
            QCOMPARE(task.ShownWeight, "1");
        }
        const QByteArray group = Contents(QStringLiteral(THREE_EXPERTS));
        const TTask task = TaskFromJson(group);
        QCOMPARE(TaskToJson(task), group);
        QCOMPARE(task.ExpertCount(), 3);
        QCOMPARE(task.Shown, 1);
        QCOMPARE(task.Expert(2).Weight, "0,5");
        // The format's name where the file type is told by.
        QVERIFY(group.indexOf("\"quorvane-task\"") < 512 - 16);
    }

    // Version 1 is expected just for a sole expert with exactly the name "Эксперт 1" and exactly
    // the weight "1". The comparison is of texts: "1,0" is the same number with this separator,
    // and "эксперт 1" differs only in case, yet both need version 2, as version 1 has no place to
    // keep them.
    void theVersionFollowsTheExperts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("version");
        QTest::newRow("a new task's expert") << "Эксперт 1"
                                             << "1" << 0 << 1;
        QTest::newRow("renamed") << "Эксперт 2"
                                 << "1" << 0 << 2;
        QTest::newRow("in small letters") << "эксперт 1"
                                          << "1" << 0 << 2;
        QTest::newRow("weighed") << "Эксперт 1"
                                 << "2" << 0 << 2;
        QTest::newRow("of weight 1,0") << "Эксперт 1"
                                       << "1,0" << 0 << 2;
        QTest::newRow("and a second") << "Эксперт 1"
                                      << "1" << 1 << 2;
    }
    void theVersionFollowsTheExperts()
    {
        QFETCH(QString, name);
        QFETCH(QString, weight);
        QFETCH(int, others);
        QFETCH(int, version);
        TTask task = OddTask();
        task.ShownName = name;
        task.ShownWeight = weight;
        task.Others.resize(std::size_t(others));
        // Numbering starts at 2, so the added experts do not share the name "Эксперт 1" with the
        // shown one.
        for (std::size_t e = 0; e < task.Others.size(); ++e)
            task.Others[e].Name = ExpertName(int(e) + 2);
        const QByteArray json = TaskToJson(task);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QCOMPARE(object["version"].toInt(), version);
        // The two layouts exclude each other: version 2 holds the ratings inside "group", and
        // version 1 holds them at the top level.
        QCOMPARE(object.contains("group"), version == 2);
        QCOMPARE(object.contains("ratings"), version == 1);
        QVERIFY(!object.contains("names"));
        // Whatever version was chosen, nothing may be lost, so the odd names and weights have to
        // return too.
        QVERIFY(TaskFromJson(json) == task);
    }

    // A named grade makes the file version 3: version 2 with the names,
    // which a program reading up to version 2 refuses as newer.
    void namedGradesAreWrittenAsVersion3_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("one expert") << 0;
        QTest::newRow("two experts") << 1;
    }
    void namedGradesAreWrittenAsVersion3()
    {
        QFETCH(int, others);
        TTask task = OddTask();
        task.Others.resize(std::size_t(others));
        for (std::size_t e = 0; e < task.Others.size(); ++e)
            task.Others[e].Name = ExpertName(int(e) + 2);
        // Grades 1 and 3 are named and the rest left empty. The spaces round " Высокая " are
        // deliberate: names are stored untrimmed.
        task.GradeNames = {QStringLiteral("низкая"), {}, QStringLiteral(" Высокая "), {}, {}, {}};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("named.quorvane"));
        WriteTaskFile(path, task);
        const QByteArray json = Contents(path);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // The same keys are expected for one expert as for two. Version 3 uses "group" even where
        // the lone expert would otherwise fit version 1.
        QCOMPARE(object.keys(), QStringList({"counts", "decimalSeparator", "format", "group", "middleColumn",
                                             "names", "scale", "version"}));
        QCOMPARE(object["version"].toInt(), 3);
        // The list has a place for each of the six grades, and an unnamed grade is an empty text,
        // so that a name's position tells its grade.
        QCOMPARE(object["names"].toArray().toVariantList(), QVariantList({"низкая", "", " Высокая ", "", "", ""}));
        // Searched in the raw bytes, because the parsed object has lost the writer's order.
        QVERIFY(json.indexOf("\"format\"") < json.indexOf("\"names\""));
        QVERIFY(ReadTaskFile(path) == task);
        // Unnamed again, it is written as before.
        task.GradeNames = {};
        // The version is worked out from the task's present content and not remembered: without
        // names, one default expert falls back to 1 and two experts to 2.
        QCOMPARE(TaskVersionOf(task), others == 0 ? 1 : 2);
    }

    // Each name of grade 2 beside grade 1's as the names window takes it.
    void gradeNamesAsTheWindowTakesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        // The cases come from a shared table. An empty fault means that the name is accepted;
        // otherwise it is the end of the expected message.
        for (const TNameCase& c : GradeNameCases())
            QTest::newRow(c.row) << c.name << c.fault;
    }
    void gradeNamesAsTheWindowTakesThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        TTask task = OddTask();
        // Grade 1 is named in each row, so the task needs version 3 even where the name under test
        // is empty.
        task.GradeNames = {QStringLiteral("низкая"), name, {}, {}, {}, {}};
        QCOMPARE(TaskVersionOf(task), 3);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("names.quorvane"));
        // TaskToJson has to write a bad name without objecting, and it is called outside Message,
        // so the refusal that is compared below can come only from reading.
        Write(path, TaskToJson(task));
        if (fault.isEmpty()) {
            QVERIFY(ReadTaskFile(path) == task);
            return;
        }
        // The index in the message counts from 0, so grade 2 is "names[1]".
        QCOMPARE(Message([&] { ReadTaskFile(path); }),
                 "Файл «" + QDir::toNativeSeparators(path) + "» повреждён: «names[1]» — " + fault);
    }

    void everyExpertComesBackAsWritten()
    {
        const TTask task = GroupTask();
        const QByteArray json = TaskToJson(task);
        QVERIFY(TaskFromJson(json) == task);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QCOMPARE(object.keys(), QStringList({"counts", "decimalSeparator", "format", "group", "middleColumn",
                                             "scale", "version"}));
        QCOMPARE(object["version"].toInt(), 2);
        // "shown" is a zero-based index into "experts", which lists the experts in their own
        // order, the shown one included.
        QCOMPARE(object["group"]["shown"].toInt(), 1);
        const QJsonArray experts = object["group"]["experts"].toArray();
        QCOMPARE(experts.size(), 3);
        QCOMPARE(experts[0].toObject().keys(), QStringList({"importance", "name", "ratings", "weight"}));
        QCOMPARE(experts[0]["weight"].toString(), "2,5");
        QCOMPARE(experts[1]["name"].toString(), task.ShownName);
        // The middle entry must match the task's own fields, as that expert is shown, while entry
        // 2 must match Others[1]. This catches a writer that puts the shown expert first or leaves
        // it out.
        QCOMPARE(experts[1]["ratings"][2][5].toString(), task.Ratings[2][5]);
        QCOMPARE(experts[2]["ratings"][5][5].toString(), task.Others[1].Ratings[5][5]);
        QVERIFY(json.indexOf("\"format\"") < json.indexOf("\"group\""));
    }

    // Rows marked false alter only how the task is viewed: the shown expert or the separator. Rows
    // marked true alter a text, a name, a weight, or the number or order of the experts.
    void whichExpertIsShownIsSavedButIsNoChange_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("change");
        // Each lambda is wrapped in Edit because the column takes exactly that type, and a bare
        // lambda has a type of its own.
        QTest::newRow("another shown") << Edit([](TTask& t) { t.ShowExpert(2); }) << false;
        QTest::newRow("the first shown") << Edit([](TTask& t) { t.ShowExpert(0); }) << false;
        QTest::newRow("another separator") << Edit([](TTask& t) { t.DecimalSeparator = "."; }) << false;
        QTest::newRow("a shown text") << Edit([](TTask& t) { t.Importance[3] += "x"; }) << true;
        QTest::newRow("a hidden text of another")
            << Edit([](TTask& t) { t.Others[1].Ratings[5][5] += "x"; }) << true;
        QTest::newRow("the shown name") << Edit([](TTask& t) { t.ShownName = "Другой"; }) << true;
        QTest::newRow("another's name") << Edit([](TTask& t) { t.Others[0].Name = "Другой"; }) << true;
        QTest::newRow("the shown weight") << Edit([](TTask& t) { t.ShownWeight = "3"; }) << true;
        QTest::newRow("another's weight") << Edit([](TTask& t) { t.Others[1].Weight = "3"; }) << true;
        QTest::newRow("an expert added") << Edit([](TTask& t) {
            t.Others.push_back({ExpertName(4), "1", {}, {}});
        }) << true;
        QTest::newRow("an expert removed") << Edit([](TTask& t) { t.Others.pop_back(); }) << true;
        // Swaps the first and third while the second stays shown, so no text on view differs. The
        // order of the experts alone has to count as a change.
        QTest::newRow("two swapped") << Edit([](TTask& t) {
            std::vector<TExpert> experts = t.Experts();
            std::swap(experts[0], experts[2]);
            t.SetExperts(experts, t.Shown);
        }) << true;
    }
    void whichExpertIsShownIsSavedButIsNoChange()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, change);
        const TTask task = GroupTask();
        TTask edited = task;
        edit(edited);
        // SameTexts is asked from both sides, so that a comparison which looks at only one task's
        // experts cannot pass.
        QCOMPARE(!edited.SameTexts(task), change);
        QCOMPARE(!task.SameTexts(edited), change);
        // Experts() gives the list in its own order whichever expert is shown, so it must agree
        // with SameTexts in each row.
        QCOMPARE(edited.Experts() != task.Experts(), change);
        // Saved all the same, the shown expert too.
        const QByteArray json = TaskToJson(edited);
        // Even the edits that count as no change must reach the file, since the shown index and
        // the separator are stored in it.
        QVERIFY(json != TaskToJson(task));
        QVERIFY(TaskFromJson(json) == edited);
    }

    // Each row pairs the bytes of a file with the part of the message after the file's name. "Не
    // является задачей" is expected where the bytes are not text, JSON or an object of this
    // format; "повреждён" where the format is right but a key is missing or has a wrong type, size
    // or value.
    void badFilesNameTheFileAndTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Starts each row from a fresh valid object, so that the one change made is the only
        // reason for the refusal.
        const auto with = [](const std::function<void(QJsonObject&)>& change) {
            QJsonObject object = OddObject();
            change(object);
            return Json(object);
        };
        QByteArray broken = TaskToJson(OddTask());
        // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte, so the file is not
        // UTF-8. Its JSON structure is untouched, and the message must be about the encoding.
        broken.replace("Середина?", "\xC3\x28");
        QTest::newRow("broken UTF-8") << broken << "не является задачей: это не текст UTF-8";
        // 0xC0 0xAF would spell "/" in two bytes where one is enough. UTF-8 forbids such long
        // forms, so a decoder must refuse them and not shorten them.
        QTest::newRow("overlong UTF-8")
            << QByteArray("{\"format\": \"\xC0\xAF\"}") << "не является задачей: это не текст UTF-8";
        QTest::newRow("empty") << QByteArray() << "не является задачей: он пуст";
        // Bytes in messages are counted from 1, so a fault in the very first one is reported as
        // byte 1.
        QTest::newRow("garbage") << QByteArray("garbage")
                                 << "не является задачей: это не JSON, в байте 1 недопустимое значение";
        // The ten bytes removed have to end inside a quoted key for the message about an unclosed
        // string. A new key written after "version" would move the cut.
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
        // The version here has to be one above the newest that can be read. When a version is
        // added, this 4 and the 3 in the message both have to grow.
        QTest::newRow("newer") << with([](QJsonObject& o) {
            o["version"] = 4;
        }) << "записан более новой версией программы: формат задачи 4, а эта версия читает до 3";
        // Of two experts, so that a version 3 file holds its group.
        const auto named = [](const std::function<void(QJsonObject&)>& change) {
            // The new expert name alone would give version 2, and the grade name raises it to 3,
            // so the object holds both "group" and "names" for the rows to spoil.
            TTask task = OddTask();
            task.ShownName = QStringLiteral("Эксперт 2");
            task.GradeNames[0] = QStringLiteral("низкая");
            QJsonObject object = QJsonDocument::fromJson(TaskToJson(task)).object();
            change(object);
            return Json(object);
        };
        QTest::newRow("version 3 without names")
            << named([](QJsonObject& o) { o.remove("names"); }) << "повреждён: нет ключа «names»";
        // The right number of names is not enough: version 3 has to name at least one grade, as a
        // task with none is written in a lower version.
        QTest::newRow("version 3 naming no grade") << named([](QJsonObject& o) {
            o["names"] = QJsonArray({"", "", "", "", "", ""});
        }) << "повреждён: в «names» нет ни одного имени";
        QTest::newRow("five names") << named([](QJsonObject& o) {
            o["names"] = QJsonArray({"a", "", "", "", ""});
        }) << "повреждён: в «names» 5 элементов вместо 6";
        QTest::newRow("a name not a text") << named([](QJsonObject& o) {
            o["names"] = QJsonArray({"a", 2, "", "", "", ""});
        }) << "повреждён: «names[1]» — не текст";
        // Zero lies below the first version and 1.5 is no whole number. Both are reported as
        // damage, unlike 4, which is taken for a newer format.
        QTest::newRow("version 0") << with([](QJsonObject& o) { o["version"] = 0; })
                                   << "повреждён: «version» — 0, такой версии формата задачи нет";
        QTest::newRow("version 1.5") << with([](QJsonObject& o) { o["version"] = 1.5; })
                                     << "повреждён: «version» — 1.5, такой версии формата задачи нет";
        QTest::newRow("version as text")
            << with([](QJsonObject& o) { o["version"] = "1"; }) << "повреждён: «version» — не число";
        QTest::newRow("no version") << with([](QJsonObject& o) { o.remove("version"); })
                                    << "повреждён: нет ключа «version»";
        QTest::newRow("no grade count") << with([](QJsonObject& o) {
            // toObject() returns a copy, so the edited object has to be put back or the row would
            // test a valid file. The same holds for the arrays in the rows below.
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
        // Two levels are edited here: the changed row goes back into "ratings", and "ratings" back
        // into the object. The message must point at the inner list, "ratings[2]".
        QTest::newRow("seven ratings") << with([](QJsonObject& o) {
            QJsonArray ratings = o["ratings"].toArray();
            QJsonArray third = ratings[2].toArray();
            third.append("1");
            ratings[2] = third;
            o["ratings"] = ratings;
        }) << "повреждён: в «ratings[2]» 7 элементов вместо 6";
        // Russian declines the noun with the number, "2 элемента" but "5 элементов", so this row
        // checks the other plural form as well.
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
        // The backslash is doubled, so the file holds the six plain characters of a JSON escape.
        // It is valid UTF-8, and half of a surrogate pair appears only once the escape is decoded.
        // The replaced text comes first in Scale[1][0], hence the place named.
        surrogate.replace("Середина?", "\\ud800");
        QTest::newRow("lone surrogate") << surrogate << "повреждён: «scale[1][0]» — недопустимый текст Юникода";

        // Version 2, as strictly.
        const auto group = [](const std::function<void(QJsonObject&)>& change) {
            QJsonObject object = GroupObject();
            QJsonObject experts = object["group"].toObject();
            change(experts);
            object["group"] = experts;
            return Json(object);
        };
        // Goes one step deeper, to the expert at index e. Both the expert and the list are copies,
        // so they are stored back from the inside out.
        const auto expert = [&group](int e, const std::function<void(QJsonObject&)>& change) {
            return group([&](QJsonObject& g) {
                QJsonArray experts = g["experts"].toArray();
                QJsonObject object = experts[e].toObject();
                change(object);
                experts[e] = object;
                g["experts"] = experts;
            });
        };
        // A version 1 object that claims to be version 2. The version decides which keys are
        // required, so the ratings still present at the top level do not help.
        QTest::newRow("version 2 of one expert's keys")
            << with([](QJsonObject& o) { o["version"] = 2; }) << "повреждён: нет ключа «group»";
        // The helper above hands over the object inside "group", so replacing "group" itself has
        // to be done on the whole object, in a lambda called on the spot.
        QTest::newRow("group a list") << Json([] {
            QJsonObject object = GroupObject();
            object["group"] = QJsonArray();
            return object;
        }()) << "повреждён: «group» — не объект";
        QTest::newRow("no experts key")
            << group([](QJsonObject& g) { g.remove("experts"); }) << "повреждён: нет ключа «group.experts»";
        QTest::newRow("experts an object") << group([](QJsonObject& g) { g["experts"] = QJsonObject(); })
                                           << "повреждён: «group.experts» — не список";
        QTest::newRow("no expert") << group([](QJsonObject& g) { g["experts"] = QJsonArray(); })
                                   << "повреждён: в «group.experts» нет ни одного эксперта";
        QTest::newRow("an expert a text") << group([](QJsonObject& g) {
            QJsonArray experts = g["experts"].toArray();
            experts[1] = "Петров";
            g["experts"] = experts;
        }) << "повреждён: «group.experts[1]» — не объект";
        QTest::newRow("no name") << expert(2, [](QJsonObject& e) { e.remove("name"); })
                                 << "повреждён: нет ключа «group.experts[2].name»";
        QTest::newRow("a name a number")
            << expert(0, [](QJsonObject& e) { e["name"] = 1; }) << "повреждён: «group.experts[0].name» — не текст";
        QTest::newRow("no weight") << expert(1, [](QJsonObject& e) { e.remove("weight"); })
                                   << "повреждён: нет ключа «group.experts[1].weight»";
        QTest::newRow("a weight a number") << expert(1, [](QJsonObject& e) { e["weight"] = 0.5; })
                                           << "повреждён: «group.experts[1].weight» — не текст";
        QTest::newRow("five importances") << expert(1, [](QJsonObject& e) {
            QJsonArray importance = e["importance"].toArray();
            importance.removeLast();
            e["importance"] = importance;
        }) << "повреждён: в «group.experts[1].importance» 5 элементов вместо 6";
        QTest::newRow("no ratings") << expert(0, [](QJsonObject& e) { e.remove("ratings"); })
                                    << "повреждён: нет ключа «group.experts[0].ratings»";
        QTest::newRow("seven alternatives") << expert(0, [](QJsonObject& e) {
            QJsonArray ratings = e["ratings"].toArray();
            ratings.append(ratings[0]);
            e["ratings"] = ratings;
        }) << "повреждён: в «group.experts[0].ratings» 7 элементов вместо 6";
        QTest::newRow("a rating a number") << expert(2, [](QJsonObject& e) {
            QJsonArray ratings = e["ratings"].toArray();
            QJsonArray fourth = ratings[3].toArray();
            fourth[4] = 2;
            ratings[3] = fourth;
            e["ratings"] = ratings;
        }) << "повреждён: «group.experts[2].ratings[3][4]» — не текст";
        // As for the scale above, but with the second half of a pair, in the name of the middle
        // expert.
        QByteArray surrogateName = TaskToJson(GroupTask());
        surrogateName.replace("Петров", "\\udc00");
        QTest::newRow("lone surrogate in a name")
            << surrogateName << "повреждён: «group.experts[1].name» — недопустимый текст Юникода";
        QTest::newRow("no shown") << group([](QJsonObject& g) { g.remove("shown"); })
                                  << "повреждён: нет ключа «group.shown»";
        QTest::newRow("shown a text") << group([](QJsonObject& g) { g["shown"] = "1"; })
                                      << "повреждён: «group.shown» — не число";
        // Three experts make 0, 1 and 2 the valid indices, so 3 is the first value past the end.
        // The next two rows cover a negative and a fractional number.
        QTest::newRow("shown past the last") << group([](QJsonObject& g) { g["shown"] = 3; })
                                             << "повреждён: «group.shown» — 3, такого эксперта нет";
        QTest::newRow("shown before the first") << group([](QJsonObject& g) { g["shown"] = -1; })
                                                << "повреждён: «group.shown» — -1, такого эксперта нет";
        QTest::newRow("shown between two") << group([](QJsonObject& g) { g["shown"] = 0.5; })
                                           << "повреждён: «group.shown» — 0.5, такого эксперта нет";
    }
    void badFilesNameTheFileAndTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.quorvane"));
        Write(path, bytes);
        // The file is read through its path and not with TaskFromJson, because the expected
        // sentence begins with the file's name.
        const QString message = Message([&] { ReadTaskFile(path); });
        QCOMPARE(message, "Файл «" + QDir::toNativeSeparators(path) + "» " + reason);
    }

    // Each name beside "Эксперт 1" as the experts window takes it: a file
    // holding a name the window would refuse is refused.
    void namesAsTheWindowTakesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        // The shared table is used as for the grade names: an empty fault stands for an accepted
        // name.
        for (const TNameCase& c : NameCases())
            QTest::newRow(c.row) << c.name << c.fault;
    }
    void namesAsTheWindowTakesThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        TTask task = OddTask();
        // The tested name is put second and the default expert first, so a clash with "Эксперт 1"
        // can be found, and the fault is reported at "experts[1]".
        task.SetExperts({task.Expert(0), {name, QStringLiteral("1"), {}, {}}}, 0);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("names.quorvane"));
        Write(path, TaskToJson(task));
        if (fault.isEmpty()) {
            QVERIFY(ReadTaskFile(path) == task);
            return;
        }
        QCOMPARE(Message([&] { ReadTaskFile(path); }),
                 "Файл «" + QDir::toNativeSeparators(path) + "» повреждён: «group.experts[1].name» — " + fault);
    }

    // The three refusals must be told apart: a file missing from an existing folder, a folder that
    // is itself missing, and a path that is a folder.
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
        // JSON allows white space after the object, so spaces bring the file to exactly
        // TaskFileLimit bytes while it still holds the same task.
        padded.append(QByteArray(TaskFileLimit - padded.size(), ' '));
        Write(path, padded);
        QVERIFY(ReadTaskFile(path) == OddTask());
        QFile file(path);
        // One byte more crosses the limit. The reader must answer with the size and not with a
        // remark about the content.
        QVERIFY(file.resize(TaskFileLimit + 1));
        QCOMPARE(Message([&] { ReadTaskFile(path); }),
                 "Файл «" + QDir::toNativeSeparators(path) + "» слишком велик для задачи: больше 64 МиБ");
    }

    void unknownKeysAreIgnored()
    {
        QJsonObject object = OddObject();
        object["comment"] = "from a later tool";
        QJsonObject counts = object["counts"].toObject();
        // The extra key under "counts" holds a number, where the known counts must be texts, so
        // unknown keys are not checked for type either.
        counts["extra"] = 1;
        object["counts"] = counts;
        QVERIFY(TaskFromJson(Json(object)) == OddTask());
    }

    // A text is converted only if the whole of it was a number under the saved separator. "1.50"
    // saved under "," was not one and stays, even though it reads as a number under "."; "от 1,5"
    // stays because of its words. In a converted text only the separator changes: "-1.5E2 " keeps
    // its exponent and its trailing space.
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
        // A saved separator that is not exactly one character counts as a point, so "1.5" is a
        // number under ",," and becomes "1,5". The next row expects the same of an empty one.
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
        // Every text `text`, the experts' names `saved` and never converted.
        const auto filled = [&saved](const QString& separator, const QString& text) {
            TTask task;
            task.DecimalSeparator = separator;
            task.Grades = task.Alternatives = task.Criteria = text;
            for (auto& grade : task.Scale)
                grade.fill(text);
            TExpert expert{saved, text, {}, {}};
            expert.Importance.fill(text);
            for (auto& alternative : expert.Ratings)
                alternative.fill(text);
            // Three equal experts with the middle one shown make sure that the hidden ones on both
            // sides of it are converted too.
            task.SetExperts({expert, expert, expert}, 1);
            return task;
        };
        QVERIFY(WithSeparator(filled(from, saved), to) == filled(to, opened));
    }

    void savingRefusesWhatCouldNotBeOpened()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("huge.quorvane"));
        TTask task;
        // This one text already fills the limit, so with its quotes and the other keys the file is
        // bound to exceed it.
        task.Ratings[5][5] = QString(TaskFileLimit, QLatin1Char('1'));
        QCOMPARE(Message([&] { WriteTaskFile(path, task); }), "Не удалось сохранить задачу в «" +
                                                                  QDir::toNativeSeparators(path) +
                                                                  "»: файл задачи был бы больше 64 МиБ");
        // The refusal must come before anything is left on disk under that name.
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
        // The present limit is read first, because it has to be put back and its hard part is
        // reused.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit drops to 100 bytes. The hard one stays as it was, since a process
        // without privileges could not raise it again.
        const rlimit full{100, limit.rlim_max};
        // Going past the limit raises SIGXFSZ, which by default ends the process. It has to be
        // ignored before the limit is lowered, so that the write returns an error.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        const QString message = Message([&] { WriteTaskFile(path, OddTask()); });
        // The limit holds for the whole process, including any file the test log goes to. It is
        // restored before the comparisons, since a failed one leaves the function at once.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);

        // EFBIG, which Qt gives as a WriteError.
        QCOMPARE(message, "Не удалось сохранить задачу в «" + QDir::toNativeSeparators(path) + "»: ошибка записи");
        QCOMPARE(Contents(path), before);
        // No unfinished temporary file may be listed beside the kept one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"kept.quorvane"}));

#endif
    }

    // A save writes a temporary file and renames it over the old one: over
    // a device or a named pipe, that would put a regular file in its place.
    void savingRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a link to a named pipe") << "link";
        QTest::newRow("a device") << "device";
    }
    void savingRefusesWhatIsNotARegularFile()
    {
#if !defined(Q_OS_UNIX)
        QSKIP("named pipes and device nodes in a folder are Unix's");
#else
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QByteArray node = QFile::encodeName(folder.filePath(QStringLiteral("node.quorvane")));
        // Making a device node needs privileges, so this row is skipped where mknod fails. A named
        // pipe can be made by an ordinary user.
        if (kind == "device") {
            // /dev/null's numbers.
            if (mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device made: not root here");
        } else {
            QCOMPARE(mkfifo(node.constData(), 0666), 0);
        }
        QString path = QFile::decodeName(node);
        // Saving through the link must be refused because of what it points to, yet the message
        // has to name the link, the path that was asked for.
        if (kind == "link") {
            path = folder.filePath(QStringLiteral("link.quorvane"));
            QVERIFY(QFile::link(QFile::decodeName(node), path));
        }
        // QDir::System is needed because pipes and devices are otherwise left out of the listing,
        // and both comparisons would miss them.
        const auto entries = [&] {
            return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();
        // The word struct is required here, as a function of the same name hides the type.
        struct stat was = {};
        QCOMPARE(stat(node.constData(), &was), 0);

        // The pipe has no reader, so simply opening it for writing would block. The kind of file
        // has to be found out before that.
        QCOMPARE(Message([&] { WriteTaskFile(path, OddTask()); }),
                 "Не удалось сохранить задачу в «" + QDir::toNativeSeparators(path) + "»: это не обычный файл");
        struct stat is = {};
        QCOMPARE(stat(node.constData(), &is), 0);
        // A file renamed over the node would bring an inode of its own, so the same inode and mode
        // show that the node was left in place. The listing then shows that nothing was added
        // beside it.
        QCOMPARE(is.st_ino, was.st_ino);
        QCOMPARE(is.st_mode, was.st_mode);
        QCOMPARE(entries(), before);
#endif
    }

    // Qt's and the system's texts are in the language of the locale and of
    // Qt's translations (Russian in the program, English here) and name the
    // file again in a spelling of their own: a message quoting them is not
    // equal to these whole.
    void aMessageAboutAFileIsOneRussianSentence_data()
    {
        // "PATH" in the expected text stands for the full path, known only once the temporary
        // folder exists. The name also decides what is prepared: the tests below compare it to see
        // whether to make a file, a folder or nothing.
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
            // The file must exist before write permission is taken from it, so a valid empty task
            // is saved first.
            WriteTaskFile(path, TTask());
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // Permission bits do not bind root, for whom the save would succeed, so the row is
            // skipped there.
            if (QFileInfo(path).isWritable())
                QSKIP("the file stays writable for this user (root on Unix); Windows and Wine run this row");
        }
        const QString message = Message([&] {
            if (action == "read")
                ReadTaskFile(path);
            else
                WriteTaskFile(path, OddTask());
        });
        // Write permission is given back before the comparison, because a failed one returns at
        // once and a read-only file can keep the temporary folder from being removed on Windows.
        // Where no file exists the call just fails, and its result is not used.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(message, QString(expected).replace("PATH", QDir::toNativeSeparators(path)));
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop or a
// window. The moc output is included after it because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_APPLESS_MAIN(TaskFileTest)
#include "TaskFileTest.moc"
