#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// A task as the window holds it: every text of its count edits and of its
// tables' cells, as it stands, valid or not, hidden rows and columns included.
struct TTask {
    static constexpr int Most = 6;
    using Row = std::array<QString, Most>;

    // The numbers of grades, alternatives and criteria.
    QString Grades;
    QString Alternatives;
    QString Criteria;
    // From, To and Middle of grades 1 ... 6.
    std::array<std::array<QString, 3>, Most> Scale;
    // Whether the scale table shows its middle column yet.
    bool MiddleColumn = false;
    // The importance of criteria 1 ... 6.
    Row Importance;
    // Ratings[i][k]: alternative i + 1 on criterion k + 1.
    std::array<Row, Most> Ratings;
    // The decimal separator the number texts were written with.
    QString DecimalSeparator = QStringLiteral(".");

    // Every text alike; the separator and the middle column aside.
    bool SameTexts(const TTask& other) const;
    bool operator==(const TTask& other) const = default;
};

// The file type's name, extension and the most a task file may hold: read
// whole and checked before the window changes, so it is kept well within
// what the window can take.
inline constexpr char TaskFormat[] = "quorvane-task";
inline constexpr int TaskVersion = 1;
inline constexpr char TaskSuffix[] = "quorvane";
inline constexpr std::int64_t TaskFileLimit = 64 * 1024 * 1024;

// The task as the file holds it: UTF-8 JSON, one object.
QByteArray TaskToJson(const TTask& task);

// Reads what TaskToJson writes, of any version up to TaskVersion, ignoring
// keys it does not know. Throws fuzzy::Exception with the reason, a Russian
// phrase that follows "Файл «NAME»" ("не является задачей: это не JSON …",
// "повреждён: нет ключа «counts»").
TTask TaskFromJson(const QByteArray& json);

// Every text that reads as a real number with the task's separator gets
// `separator` in its place; other texts stay as they are.
TTask WithSeparator(const TTask& task, const QString& separator);

// Whole files. Both throw fuzzy::Exception whose message is a Russian
// sentence that names the file once, in the platform's form, and the reason
// in words of our own (FileReasons.h). Writing replaces the file only once
// all of it is written.
TTask ReadTaskFile(const QString& path);
void WriteTaskFile(const QString& path, const TTask& task);
