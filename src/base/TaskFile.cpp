/*
 * Converts a task to and from its JSON file and keeps the task's experts in order. Reading goes
 * from ReadTaskFile to TaskFromJson, which checks encoding, format and version before it takes the
 * contents; writing goes from WriteTaskFile through TaskToJson to SaveWhole. The shown expert
 * lives in the task's own fields and the rest in Others, so code that needs them all alike goes
 * through Expert() or Experts(). Faults travel as fuzzy::Exception: those of TaskFromJson lack the
 * file's name, which ReadTaskFile puts in front.
 */
#include "TaskFile.h"

#include "FileReasons.h"
#include "NameRule.h"
#include "QtNumberText.h"
#include "SaveWhole.h"
#include "fuzzy/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// These names are part of the file format: with one changed, files already written would fail on a
// missing key.
const QString CountsKey = QStringLiteral("counts");
const QString GradesKey = QStringLiteral("grades");
const QString AlternativesKey = QStringLiteral("alternatives");
const QString CriteriaKey = QStringLiteral("criteria");
const QString ExpertsKey = QStringLiteral("experts");
const QString SeparatorKey = QStringLiteral("decimalSeparator");
const QString FormatKey = QStringLiteral("format");
// After "format" in the sorted keys, so that the format's name stays near
// the start of the file, where the file type's magic looks for it.
const QString GroupKey = QStringLiteral("group");
const QString ImportanceKey = QStringLiteral("importance");
const QString MiddleColumnKey = QStringLiteral("middleColumn");
const QString NameKey = QStringLiteral("name");
// After "format" too.
const QString NamesKey = QStringLiteral("names");
const QString RatingsKey = QStringLiteral("ratings");
const QString ScaleKey = QStringLiteral("scale");
const QString ShownKey = QStringLiteral("shown");
const QString VersionKey = QStringLiteral("version");
const QString WeightKey = QStringLiteral("weight");

[[noreturn]] void Fail(const QString& reason)
{
    // The reason travels as UTF-8, and ReadTaskFile turns it back with fromStdString.
    throw fuzzy::Exception(reason.toStdString());
}

// A key, or a place in a list, as a message names it.
QString Named(const QString& where)
{
    return QStringLiteral("«") + where + QStringLiteral("»");
}

// `what` says what is wrong with the key `where`, named in it as %1.
[[noreturn]] void Invalid(const QString& where, const QString& what)
{
    Fail(QStringLiteral("повреждён: ") + what.arg(Named(where)));
}

// Not a task file at all: `why` follows.
[[noreturn]] void NotATask(const QString& why)
{
    Fail(QStringLiteral("не является задачей: ") + why);
}

QString Megabytes()
{
    return QStringLiteral("%1 МиБ").arg(TaskFileLimit / (1024 * 1024));
}

// "1 элемент", "3 элемента", "5 элементов".
QString Entries(qsizetype count)
{
    // The last digit picks the form, except for 11 to 14: 21 gives "21 элемент" and 22 "22
    // элемента", but 11 and 12 give "11 элементов" and "12 элементов".
    const qsizetype last = count % 10;
    const qsizetype lastTwo = count % 100;
    const char16_t* word = u"элементов";
    if (last == 1 && lastTwo != 11)
        word = u"элемент";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = u"элемента";
    return QString::number(count) + u' ' + QString::fromUtf16(word);
}

// What the JSON reader stopped at, in words of our own.
QString JsonFailure(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("объект не закрыт");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("список не закрыт");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("текст обрывается на числе");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("недопустимая экранирующая последовательность");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("недопустимый символ в строке");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("строка не закрыта");
    case QJsonParseError::MissingObject:
        return QStringLiteral("ожидался объект");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("слишком большой документ");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("лишнее после конца документа");
    default:
        return QStringLiteral("ошибка разбора");
    }
}

// Reads the keys of one object, naming each by its path from the top, so
// that a message can say which one is wrong.
class Keys {
public:
    Keys(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

    // Paths grow as objects are entered: "group", then "group.experts", and the name of the first
    // expert is "group.experts[0].name".
    QString Where(const QString& key) const { return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key; }

    QJsonValue Value(const QString& key) const
    {
        // A missing key comes back as undefined, not as null. A key that holds null passes here
        // and is refused by the type check that follows.
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            Invalid(Where(key), QStringLiteral("нет ключа %1"));
        return value;
    }

    QString Text(const QString& key) const { return TextOf(Value(key), Where(key)); }

    Keys Object(const QString& key) const { return ObjectOf(Value(key), Where(key)); }

    static Keys ObjectOf(const QJsonValue& value, const QString& where)
    {
        if (!value.isObject())
            Invalid(where, QStringLiteral("%1 — не объект"));
        return Keys(value.toObject(), where);
    }

    static QString TextOf(const QJsonValue& value, const QString& where)
    {
        if (!value.isString())
            Invalid(where, QStringLiteral("%1 — не текст"));
        const QString text = value.toString();
        // A lone surrogate (written as an escape) could not be written back
        // as UTF-8.
        if (!QStringView(text).isValidUtf16())
            Invalid(where, QStringLiteral("%1 — недопустимый текст Юникода"));
        return text;
    }

    static QJsonArray ArrayOf(const QJsonValue& value, const QString& where, int length)
    {
        if (!value.isArray())
            Invalid(where, QStringLiteral("%1 — не список"));
        const QJsonArray array = value.toArray();
        // The .arg(length) applies to the last literal alone; the %1 in "в %1 " stays for Invalid
        // to fill. Three entries where five are wanted give "в «scale» 3 элемента вместо 5".
        if (array.size() != length)
            Invalid(where,
                    QStringLiteral("в %1 ") + Entries(array.size()) + QStringLiteral(" вместо %1").arg(length));
        return array;
    }

    // A list of `length` texts.
    template <std::size_t length>
    static std::array<QString, length> Texts(const QJsonValue& value, const QString& where)
    {
        const QJsonArray array = ArrayOf(value, where, int(length));
        // ArrayOf has already checked the length, so each slot is filled and no index runs past
        // the list.
        std::array<QString, length> texts;
        for (std::size_t i = 0; i < length; ++i)
            texts[i] = TextOf(array[qsizetype(i)], QStringLiteral("%1[%2]").arg(where).arg(i));
        return texts;
    }

    // A list of TTask::Most lists of `length` texts.
    template <std::size_t length>
    std::array<std::array<QString, length>, TTask::Most> Table(const QString& key) const
    {
        // The row's number is added to the path here and the column's in Texts, so a bad cell is
        // named as "scale[2][0]".
        const QJsonArray rows = ArrayOf(Value(key), Where(key), TTask::Most);
        std::array<std::array<QString, length>, TTask::Most> table;
        for (int i = 0; i < TTask::Most; ++i)
            table[std::size_t(i)] = Texts<length>(rows[i], QStringLiteral("%1[%2]").arg(Where(key)).arg(i));
        return table;
    }

private:
    QJsonObject object_;
    QString path_;
};

template <std::size_t length>
QJsonArray ArrayOfTexts(const std::array<QString, length>& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

template <std::size_t length>
QJsonArray ArrayOfRows(const std::array<std::array<QString, length>, TTask::Most>& rows)
{
    QJsonArray array;
    for (const auto& row : rows)
        array.append(ArrayOfTexts(row));
    return array;
}

QJsonObject GroupObject(const TTask& task)
{
    QJsonArray experts;
    // Experts() puts the shown expert back in its place among the others, so the list is in the
    // task's order and the number stored under ShownKey is a place in this very list.
    for (const TExpert& expert : task.Experts()) {
        QJsonObject object;
        object.insert(NameKey, expert.Name);
        object.insert(WeightKey, expert.Weight);
        object.insert(ImportanceKey, ArrayOfTexts(expert.Importance));
        object.insert(RatingsKey, ArrayOfRows(expert.Ratings));
        experts.append(object);
    }
    QJsonObject group;
    group.insert(ExpertsKey, experts);
    group.insert(ShownKey, task.Shown);
    return group;
}

// The experts of a file of version 2, and which of them is shown.
void ReadGroup(const Keys& keys, TTask& task)
{
    // Files of version 3 come through here as well; their grade names are read afterwards by
    // ReadGradeNames.
    const Keys group = keys.Object(GroupKey);
    const QString where = group.Where(ExpertsKey);
    const QJsonValue list = group.Value(ExpertsKey);
    if (!list.isArray())
        Invalid(where, QStringLiteral("%1 — не список"));
    const QJsonArray array = list.toArray();
    // At least one expert is needed, since SetExperts must have one to show.
    if (array.isEmpty())
        Invalid(where, QStringLiteral("в %1 нет ни одного эксперта"));
    std::vector<TExpert> experts;
    experts.reserve(std::size_t(array.size()));
    QStringList names;
    for (qsizetype e = 0; e < array.size(); ++e) {
        const Keys expert = Keys::ObjectOf(array[e], QStringLiteral("%1[%2]").arg(where).arg(e));
        // Read in this order, so that the first fault is the one named.
        TExpert& read = experts.emplace_back();
        read.Name = expert.Text(NameKey);
        // Each name as the window takes it, against those before it.
        if (const QString fault = NameFault(read.Name, names); !fault.isEmpty())
            Invalid(expert.Where(NameKey), QStringLiteral("%1 — ") + fault);
        names << read.Name;
        read.Weight = expert.Text(WeightKey);
        read.Importance = Keys::Texts<TTask::Most>(expert.Value(ImportanceKey), expert.Where(ImportanceKey));
        read.Ratings = expert.Table<TTask::Most>(RatingsKey);
    }
    const QJsonValue shown = group.Value(ShownKey);
    if (!shown.isDouble())
        Invalid(group.Where(ShownKey), QStringLiteral("%1 — не число"));
    const double place = shown.toDouble();
    // The number must be a whole one within the list: of three experts, 0, 1 and 2 pass, while -1,
    // 3 and 1.5 are refused. This upholds what SetExperts requires and makes the cast to int
    // exact.
    if (!(place >= 0 && place < double(experts.size()) && place == std::floor(place)))
        Invalid(group.Where(ShownKey),
                QStringLiteral("%1 — ") + QString::number(place) + QStringLiteral(", такого эксперта нет"));
    task.SetExperts(std::move(experts), int(place));
}

// The grades' names of a file of version 3, each as the window takes it
// against those before it; a file of that version names at least one.
void ReadGradeNames(const Keys& keys, TTask& task)
{
    task.GradeNames = Keys::Texts<TTask::Most>(keys.Value(NamesKey), NamesKey);
    QStringList before;
    for (std::size_t k = 0; k < task.GradeNames.size(); ++k) {
        // Empty names are allowed here and go into `before` too, where GradeNameFault passes over
        // them; so two unnamed grades do not clash.
        if (const QString fault = GradeNameFault(task.GradeNames[k], before); !fault.isEmpty())
            Invalid(QStringLiteral("%1[%2]").arg(NamesKey).arg(k), QStringLiteral("%1 — ") + fault);
        before << task.GradeNames[k];
    }
    // Matches TaskVersionOf, which gives version 3 only to a task with a named grade.
    if (!task.HasGradeNames())
        Invalid(NamesKey, QStringLiteral("в %1 нет ни одного имени"));
}

} // namespace

QString ExpertName(int number)
{
    return QStringLiteral("Эксперт %1").arg(number);
}

TExpert TTask::Expert(int e) const
{
    // The shown expert is put together from the task's own fields, so the copy returned carries
    // their present texts.
    if (e == Shown)
        return {ShownName, ShownWeight, Importance, Ratings};
    // Others keeps the order with the shown expert left out, so those after it stand one place
    // lower. With Shown at 1 of four experts, 0 is Others[0], 2 is Others[1] and 3 is Others[2].
    // `e` must lie between 0 and ExpertCount() - 1.
    return Others[std::size_t(e < Shown ? e : e - 1)];
}

std::vector<TExpert> TTask::Experts() const
{
    std::vector<TExpert> experts;
    experts.reserve(std::size_t(ExpertCount()));
    for (int e = 0; e < ExpertCount(); ++e)
        experts.push_back(Expert(e));
    return experts;
}

// The reverse of Experts(): given A, B, C and shown 1, the task's own fields take B, Others
// becomes A, C and Shown becomes 1.
void TTask::SetExperts(std::vector<TExpert> experts, int shown)
{
    // Checked in debug builds only, so the caller has to see to it; an empty list can never meet
    // it.
    Q_ASSERT(shown >= 0 && shown < int(experts.size()));
    TExpert& chosen = experts[std::size_t(shown)];
    ShownName = std::move(chosen.Name);
    ShownWeight = std::move(chosen.Weight);
    Importance = std::move(chosen.Importance);
    Ratings = std::move(chosen.Ratings);
    // `chosen` refers into the vector, so its texts are moved out before the erase shifts the
    // elements. The emptied element goes, and Others receives only whole experts.
    experts.erase(experts.begin() + shown);
    Others = std::move(experts);
    Shown = shown;
}

void TTask::ShowExpert(int e)
{
    // Experts() has copied everyone, with the present texts of the shown expert, before SetExperts
    // overwrites the same fields. Assigning Shown alone would instead give one expert's texts
    // another's place.
    SetExperts(Experts(), e);
}

bool TTask::HasGradeNames() const
{
    return std::any_of(GradeNames.begin(), GradeNames.end(), [](const QString& name) { return !name.isEmpty(); });
}

bool TTask::SameTexts(const TTask& other) const
{
    // Shown, MiddleColumn and DecimalSeparator are left out, so tasks that differ only in these
    // count as the same. The counts of experts are compared here so that the loop below stays in
    // range for both.
    if (!(Grades == other.Grades && Alternatives == other.Alternatives && Criteria == other.Criteria &&
          Scale == other.Scale && GradeNames == other.GradeNames && ExpertCount() == other.ExpertCount()))
        return false;
    // Compared by place through Expert(), not field by field: the two tasks may show different
    // experts and so divide the same list differently.
    for (int e = 0; e < ExpertCount(); ++e)
        if (!(Expert(e) == other.Expert(e)))
            return false;
    return true;
}

int TaskVersionOf(const TTask& task)
{
    // Grade names decide first, as only version 3 has room for them, whatever the experts are.
    if (task.HasGradeNames())
        return 3;
    // Version 1 has no place for an expert's name or weight, so it serves only when both are those
    // its reader assumes. The weight is compared as text: "1,0" leads to version 2 although the
    // number is the same.
    return task.ExpertCount() == 1 && task.ShownName == ExpertName(1) && task.ShownWeight == QStringLiteral("1")
               ? 1
               : 2;
}

QByteArray TaskToJson(const TTask& task)
{
    QJsonObject counts;
    counts.insert(GradesKey, task.Grades);
    counts.insert(AlternativesKey, task.Alternatives);
    counts.insert(CriteriaKey, task.Criteria);
    QJsonObject object;
    object.insert(FormatKey, QLatin1String(TaskFormat));
    const int version = TaskVersionOf(task);
    object.insert(VersionKey, version);
    object.insert(SeparatorKey, task.DecimalSeparator);
    object.insert(CountsKey, counts);
    object.insert(ScaleKey, ArrayOfRows(task.Scale));
    object.insert(MiddleColumnKey, task.MiddleColumn);
    // TaskFromJson looks for these keys at the top level in version 1 and inside the group in the
    // others, so the two functions have to change together.
    if (version == 1) {
        object.insert(ImportanceKey, ArrayOfTexts(task.Importance));
        object.insert(RatingsKey, ArrayOfRows(task.Ratings));
    } else {
        object.insert(GroupKey, GroupObject(task));
    }
    if (version == 3)
        object.insert(NamesKey, ArrayOfTexts(task.GradeNames));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

TTask TaskFromJson(const QByteArray& json)
{
    // Qt's JSON reader would take some broken UTF-8 in texts as U+FFFD.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoded only to learn whether there was an error; the parser below reads the bytes
    // themselves.
    [[maybe_unused]] const QString decoded = utf8.decode(json);
    if (utf8.hasError())
        NotATask(QStringLiteral("это не текст UTF-8"));
    // An empty text is valid UTF-8 and so gets this far; it is given its own words rather than the
    // parser's.
    if (json.isEmpty())
        NotATask(QStringLiteral("он пуст"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        NotATask(QStringLiteral("это не JSON, в байте %1 %2").arg(error.offset).arg(JsonFailure(error.error)));
    if (!document.isObject())
        NotATask(QStringLiteral("в нём нет объекта JSON"));
    const QJsonObject object = document.object();
    // A missing key gives an undefined value, which equals no text, so it is refused here too.
    // Coming before the checks through Keys, this lets the JSON of some other program be called no
    // task instead of a damaged one.
    if (object.value(FormatKey) != QJsonValue(QLatin1String(TaskFormat)))
        NotATask(QStringLiteral("%1 — не %2").arg(Named(FormatKey), Named(QLatin1String(TaskFormat))));

    const Keys keys(object, {});
    const QJsonValue version = keys.Value(VersionKey);
    if (!version.isDouble())
        Invalid(VersionKey, QStringLiteral("%1 — не число"));
    // Asked before the next check, so that a later version is told apart from one that does not
    // exist, such as 0 or 1.5.
    if (version.toDouble() > TaskVersion)
        Fail(QStringLiteral("записан более новой версией программы: формат задачи %1, а эта версия читает до %2")
                 .arg(version.toDouble())
                 .arg(TaskVersion));
    if (version.toDouble() != 1 && version.toDouble() != 2 && version.toDouble() != TaskVersion)
        Invalid(VersionKey, QStringLiteral("%1 — ") + QString::number(version.toDouble()) +
                                QStringLiteral(", такой версии формата задачи нет"));

    // Filled step by step and returned only when complete: a fault throws, and the half-read task
    // goes with it.
    TTask task;
    const Keys count = keys.Object(CountsKey);
    task.Grades = count.Text(GradesKey);
    task.Alternatives = count.Text(AlternativesKey);
    task.Criteria = count.Text(CriteriaKey);
    task.Scale = keys.Table<3>(ScaleKey);
    const QJsonValue middleColumn = keys.Value(MiddleColumnKey);
    if (!middleColumn.isBool())
        Invalid(MiddleColumnKey, QStringLiteral("%1 — не логическое значение"));
    task.MiddleColumn = middleColumn.toBool();
    // A file of version 1 holds one expert, "Эксперт 1" of weight 1, as a
    // new task's.
    if (version.toDouble() == 1) {
        // The name, the weight and Others are not touched here, so they stay as a new TTask has
        // them.
        task.Importance = Keys::Texts<TTask::Most>(keys.Value(ImportanceKey), ImportanceKey);
        task.Ratings = keys.Table<TTask::Most>(RatingsKey);
    } else {
        ReadGroup(keys, task);
    }
    if (version.toDouble() == 3)
        ReadGradeNames(keys, task);
    task.DecimalSeparator = keys.Text(SeparatorKey);
    return task;
}

TTask WithSeparator(const TTask& task, const QString& separator)
{
    TTask changed = task;
    const auto change = [&](QString& text) {
        // The old separator is taken from `task`, not from the copy being changed. From a point to
        // a comma "1.5" becomes "1,5", while a text that does not read as a real number stays as
        // it is.
        text = QtNumberText::ChangeSeparator(text, task.DecimalSeparator, separator);
    };
    for (QString* count : {&changed.Grades, &changed.Alternatives, &changed.Criteria})
        change(*count);
    for (auto& grade : changed.Scale)
        for (QString& text : grade)
            change(text);
    for (QString& text : changed.Importance)
        change(text);
    for (auto& alternative : changed.Ratings)
        for (QString& text : alternative)
            change(text);
    // The loops above reach only the shown expert, whose texts are the task's own fields; the rest
    // follow from Others. Names are left out, as they are not numbers. A numeric text added to
    // TTask or TExpert needs its line here, or it would keep the old separator.
    change(changed.ShownWeight);
    for (TExpert& expert : changed.Others) {
        change(expert.Weight);
        for (QString& text : expert.Importance)
            change(text);
        for (auto& alternative : expert.Ratings)
            for (QString& text : alternative)
                change(text);
    }
    changed.DecimalSeparator = separator;
    return changed;
}

TTask ReadTaskFile(const QString& path)
{
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for a place to
    // fill.
    const auto unread = [&](QFileDevice::FileError error, bool opening) {
        Fail(QStringLiteral("Не удалось прочитать файл %1: %2")
                 .arg(QuotedPath(path), ReadFailure(path, error, opening)));
    };
    const auto fail = [&](const QString& what) { Fail(QStringLiteral("Файл %1 ").arg(QuotedPath(path)) + what); };
    // A folder is named as such, whatever opening it would give.
    if (QFileInfo(path).isDir())
        unread(QFileDevice::OpenError, true);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        unread(file.error(), true);
    // One byte beyond the limit tells a file over it, whatever its size says.
    const QByteArray json = file.read(TaskFileLimit + 1);
    if (json.size() > TaskFileLimit)
        fail(QStringLiteral("слишком велик для задачи: больше %1").arg(Megabytes()));
    // Asked before parsing: a failed read leaves the text cut short, which would otherwise be
    // reported as broken JSON.
    if (file.error() != QFileDevice::NoError)
        unread(file.error(), false);
    try {
        return TaskFromJson(json);
    } catch (const fuzzy::Exception& error) {
        // The message continues the sentence `fail` begins: "Файл «…» " and "повреждён: нет ключа
        // «scale»".
        fail(QString::fromStdString(error.Message()));
    }
    // `fail` always throws, but as a lambda returning void it does not show this to the compiler.
    Q_UNREACHABLE();
}

void WriteTaskFile(const QString& path, const TTask& task)
{
    const auto fail = [&](const QString& why) {
        Fail(QStringLiteral("Не удалось сохранить задачу в %1: %2").arg(QuotedPath(path), why));
    };
    // Nothing is written that could not be opened again.
    const QByteArray json = TaskToJson(task);
    // The same limit as in ReadTaskFile, tested before SaveWhole, so an earlier file at the path
    // stays as it was.
    if (json.size() > TaskFileLimit)
        fail(QStringLiteral("файл задачи был бы больше %1").arg(Megabytes()));
    // SaveWhole reports by its return value; from here on the failure is an exception, as in
    // reading.
    if (const QString why = SaveWhole(path, json); !why.isEmpty())
        fail(why);
}
