#include "TaskFile.h"

#include "QtNumberText.h"
#include "fuzzy/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QString CountsKey = QStringLiteral("counts");
const QString GradesKey = QStringLiteral("grades");
const QString AlternativesKey = QStringLiteral("alternatives");
const QString CriteriaKey = QStringLiteral("criteria");
const QString SeparatorKey = QStringLiteral("decimalSeparator");
const QString FormatKey = QStringLiteral("format");
const QString ImportanceKey = QStringLiteral("importance");
const QString MiddleColumnKey = QStringLiteral("middleColumn");
const QString RatingsKey = QStringLiteral("ratings");
const QString ScaleKey = QStringLiteral("scale");
const QString VersionKey = QStringLiteral("version");

[[noreturn]] void Fail(const QString& reason)
{
    throw fuzzy::Exception(reason.toStdString());
}

[[noreturn]] void Invalid(const QString& where, const QString& what)
{
    Fail(QStringLiteral("is not a valid task file: \"%1\" %2").arg(where, what));
}

QString Quoted(const QString& path)
{
    return QLatin1Char('\'') + QDir::toNativeSeparators(path) + QLatin1Char('\'');
}

QString TooLarge()
{
    return QStringLiteral("is too large for a task file (more than %1 MiB)").arg(TaskFileLimit / (1024 * 1024));
}

// Reads the keys of one object, naming each by its path from the top, so
// that a message can say which one is wrong.
class Keys {
public:
    Keys(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

    QString Where(const QString& key) const { return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key; }

    QJsonValue Value(const QString& key) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            Invalid(Where(key), QStringLiteral("is missing"));
        return value;
    }

    QString Text(const QString& key) const { return TextOf(Value(key), Where(key)); }

    static QString TextOf(const QJsonValue& value, const QString& where)
    {
        if (!value.isString())
            Invalid(where, QStringLiteral("is not a text"));
        const QString text = value.toString();
        // A lone surrogate (written as an escape) could not be written back
        // as UTF-8.
        if (!QStringView(text).isValidUtf16())
            Invalid(where, QStringLiteral("is not valid Unicode text"));
        return text;
    }

    static QJsonArray ArrayOf(const QJsonValue& value, const QString& where, int length)
    {
        if (!value.isArray())
            Invalid(where, QStringLiteral("is not a list"));
        const QJsonArray array = value.toArray();
        if (array.size() != length)
            Invalid(where, QStringLiteral("has %1 entries instead of %2").arg(array.size()).arg(length));
        return array;
    }

    // A list of `length` texts.
    template <std::size_t length>
    static std::array<QString, length> Texts(const QJsonValue& value, const QString& where)
    {
        const QJsonArray array = ArrayOf(value, where, int(length));
        std::array<QString, length> texts;
        for (std::size_t i = 0; i < length; ++i)
            texts[i] = TextOf(array[qsizetype(i)], QStringLiteral("%1[%2]").arg(where).arg(i));
        return texts;
    }

    // A list of TTask::Most lists of `length` texts.
    template <std::size_t length>
    std::array<std::array<QString, length>, TTask::Most> Table(const QString& key) const
    {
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

} // namespace

bool TTask::SameTexts(const TTask& other) const
{
    return Grades == other.Grades && Alternatives == other.Alternatives && Criteria == other.Criteria &&
           Scale == other.Scale && Importance == other.Importance && Ratings == other.Ratings;
}

QByteArray TaskToJson(const TTask& task)
{
    QJsonObject counts;
    counts.insert(GradesKey, task.Grades);
    counts.insert(AlternativesKey, task.Alternatives);
    counts.insert(CriteriaKey, task.Criteria);
    QJsonObject object;
    object.insert(FormatKey, QLatin1String(TaskFormat));
    object.insert(VersionKey, TaskVersion);
    object.insert(SeparatorKey, task.DecimalSeparator);
    object.insert(CountsKey, counts);
    object.insert(ScaleKey, ArrayOfRows(task.Scale));
    object.insert(MiddleColumnKey, task.MiddleColumn);
    object.insert(ImportanceKey, ArrayOfTexts(task.Importance));
    object.insert(RatingsKey, ArrayOfRows(task.Ratings));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

TTask TaskFromJson(const QByteArray& json)
{
    // Qt's JSON reader would take some broken UTF-8 in texts as U+FFFD.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(json);
    if (utf8.hasError())
        Fail(QStringLiteral("is not UTF-8 text"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(QStringLiteral("is not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        Fail(QStringLiteral("is not a task file: it holds no JSON object"));
    const QJsonObject object = document.object();
    if (object.value(FormatKey) != QJsonValue(QLatin1String(TaskFormat)))
        Fail(QStringLiteral("is not a task file: its \"%1\" is not \"%2\"")
                 .arg(FormatKey, QLatin1String(TaskFormat)));

    const Keys keys(object, {});
    const QJsonValue version = keys.Value(VersionKey);
    if (!version.isDouble())
        Invalid(VersionKey, QStringLiteral("is not a number"));
    if (version.toDouble() > TaskVersion)
        Fail(QStringLiteral("was written by a newer version (task format %1; this one reads up to %2)")
                 .arg(version.toDouble())
                 .arg(TaskVersion));
    if (version.toDouble() != TaskVersion)
        Invalid(VersionKey, QStringLiteral("is %1, not a version of the task format").arg(version.toDouble()));

    TTask task;
    const QJsonValue counts = keys.Value(CountsKey);
    if (!counts.isObject())
        Invalid(CountsKey, QStringLiteral("is not an object"));
    const Keys count(counts.toObject(), CountsKey);
    task.Grades = count.Text(GradesKey);
    task.Alternatives = count.Text(AlternativesKey);
    task.Criteria = count.Text(CriteriaKey);
    task.Scale = keys.Table<3>(ScaleKey);
    const QJsonValue middleColumn = keys.Value(MiddleColumnKey);
    if (!middleColumn.isBool())
        Invalid(MiddleColumnKey, QStringLiteral("is neither true nor false"));
    task.MiddleColumn = middleColumn.toBool();
    task.Importance = Keys::Texts<TTask::Most>(keys.Value(ImportanceKey), ImportanceKey);
    task.Ratings = keys.Table<TTask::Most>(RatingsKey);
    task.DecimalSeparator = keys.Text(SeparatorKey);
    return task;
}

TTask WithSeparator(const TTask& task, const QString& separator)
{
    TTask changed = task;
    const auto change = [&](QString& text) {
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
    changed.DecimalSeparator = separator;
    return changed;
}

TTask ReadTaskFile(const QString& path)
{
    const auto fail = [&](const QString& reason) { Fail(Quoted(path) + QLatin1Char(' ') + reason); };
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("cannot be read: it is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot be read: ") + file.errorString());
    // One byte beyond the limit tells a file over it, whatever its size says.
    const QByteArray json = file.read(TaskFileLimit + 1);
    if (json.size() > TaskFileLimit)
        fail(TooLarge());
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot be read: ") + file.errorString());
    try {
        return TaskFromJson(json);
    } catch (const fuzzy::Exception& error) {
        fail(QString::fromStdString(error.Message()));
    }
    Q_UNREACHABLE();
}

void WriteTaskFile(const QString& path, const TTask& task)
{
    // Nothing is written that could not be opened again.
    const QByteArray json = TaskToJson(task);
    if (json.size() > TaskFileLimit)
        Fail(Quoted(path) + QLatin1Char(' ') + TooLarge());
    QSaveFile file(path);
    // Unbuffered, and what a short write left is written again, so that the
    // failing write says why; without commit() the temporary file is
    // removed and the earlier one stays.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 at = 0; written && at < json.size();) {
        const qint64 count = file.write(json.constData() + at, json.size() - at);
        written = count > 0;
        at += count;
    }
    if (!written || !file.commit())
        Fail(QStringLiteral("Cannot save the task to %1: %2").arg(Quoted(path), file.errorString()));
}
