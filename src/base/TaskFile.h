#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One expert's part of a task: a name, a weight (a text, read as the cells
// read numbers) and the texts of the reference table, hidden cells included.
// The scale, the counts and the separator are the task's, shared by all.
struct TExpert {
    static constexpr int Most = 6;
    using Row = std::array<QString, Most>;

    QString Name;
    QString Weight;
    Row Importance;
    std::array<Row, Most> Ratings;

    bool operator==(const TExpert& other) const = default;
};

// "Эксперт 3": the name the expert numbered so gets when it is added; a new
// task's only expert is number 1.
QString ExpertName(int number);

// A task as the window holds it: every text of its count edits and of its
// tables' cells, as it stands, valid or not, hidden rows and columns included.
//
// The reference table shows one expert at a time, so Importance and Ratings
// are the shown expert's texts, as the window holds them, and the code that
// knows only one expert reads and fills them as ever. The shown expert's
// name and weight stand beside them; every other expert is kept whole in
// Others, in the experts' order, the shown one standing before Others[Shown]
// (after them all when Shown == Others.size()).
struct TTask {
    static constexpr int Most = TExpert::Most;
    using Row = TExpert::Row;

    // The numbers of grades, alternatives and criteria.
    QString Grades;
    QString Alternatives;
    QString Criteria;
    // From, To and Middle of grades 1 ... 6.
    std::array<std::array<QString, 3>, Most> Scale;
    // The names of grades 1 ... 6, empty where a grade is unnamed.
    Row GradeNames;
    // Whether the scale table shows its middle column yet.
    bool MiddleColumn = false;
    // The shown expert's importance of criteria 1 ... 6.
    Row Importance;
    // Its Ratings[i][k]: alternative i + 1 on criterion k + 1.
    std::array<Row, Most> Ratings;
    // The decimal separator the number texts were written with.
    QString DecimalSeparator = QStringLiteral(".");
    // The shown expert's name and weight, its place among the experts, and
    // the others.
    QString ShownName = ExpertName(1);
    QString ShownWeight = QStringLiteral("1");
    int Shown = 0;
    std::vector<TExpert> Others;

    int ExpertCount() const { return int(Others.size()) + 1; }
    bool HasGradeNames() const;
    // Expert `e` of 0 ... ExpertCount() - 1, in the experts' order.
    TExpert Expert(int e) const;
    std::vector<TExpert> Experts() const;
    // Puts in these experts, at least one, expert `shown` in the window's texts.
    void SetExperts(std::vector<TExpert> experts, int shown);
    // Shows expert `e` instead, every expert kept as it is.
    void ShowExpert(int e);

    // Every text alike, of the counts, the scale, the grades' names and each
    // expert in order
    // (names and weights included), and as many experts: what asks before a
    // task is closed or replaced. The separator, the middle column and which
    // expert is shown aside.
    bool SameTexts(const TTask& other) const;
    bool operator==(const TTask& other) const = default;
};

// The file type's name, extension and the most a task file may hold: read
// whole and checked before the window changes, so it is kept well within
// what the window can take.
inline constexpr char TaskFormat[] = "quorvane-task";
inline constexpr int TaskVersion = 3;
inline constexpr char TaskSuffix[] = "quorvane";
inline constexpr std::int64_t TaskFileLimit = 64 * 1024 * 1024;

// The version a task is written as: 1, as before tasks held experts, while
// its only expert is "Эксперт 1" of weight "1", so that programs knowing
// only that version still read it; else 2, which holds every expert; 3 once
// a grade has a name: 2 with the names, which older programs refuse as a
// newer file rather than drop the names.
int TaskVersionOf(const TTask& task);

// The task as the file holds it: UTF-8 JSON, one object, of TaskVersionOf.
QByteArray TaskToJson(const TTask& task);

// Reads what TaskToJson writes, of any version up to TaskVersion, ignoring
// keys it does not know. Throws fuzzy::Exception with the reason, a Russian
// phrase that follows "Файл «NAME»" ("не является задачей: это не JSON …",
// "повреждён: нет ключа «counts»").
TTask TaskFromJson(const QByteArray& json);

// Every text that reads as a real number with the task's separator, the
// experts' weights included, gets `separator` in its place; other texts and
// the experts' names stay as they are.
TTask WithSeparator(const TTask& task, const QString& separator);

// Whole files. Both throw fuzzy::Exception whose message is a Russian
// sentence that names the file once, in the platform's form, and the reason
// in words of our own (FileReasons.h). Writing replaces the file only once
// all of it is written.
TTask ReadTaskFile(const QString& path);
void WriteTaskFile(const QString& path, const TTask& task);
