#pragma once

#include "base/TaskFile.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What a text of a task is.
enum class TTextKind : std::uint8_t {
    // The numbers of grades, alternatives and criteria.
    Grades,
    Alternatives,
    Criteria,
    // A cell of the scale table.
    Scale,
    // The name of a grade, empty for an unnamed one.
    GradeName,
    // An expert's name and weight, its importance of a criterion and its
    // rating of an alternative on a criterion.
    Name,
    Weight,
    Importance,
    Rating,
};

// Where one text of a task lies. Grades, alternatives, criteria and the
// scale's columns count from 1, as the tables number them; experts from 0,
// in their order. What a kind does not use is 0, so that two places of one
// text compare equal.
struct TTextPlace {
    TTextKind Kind = TTextKind::Grades;
    // The expert of a name, weight, importance or rating.
    int Expert = 0;
    // The grade of a scale cell or a name, the alternative of a rating.
    int Row = 0;
    // The scale's column (1 От, 2 До, 3 Середина); the criterion of an
    // importance or a rating.
    int Column = 0;

    static TTextPlace Grades() { return {TTextKind::Grades}; }
    static TTextPlace Alternatives() { return {TTextKind::Alternatives}; }
    static TTextPlace Criteria() { return {TTextKind::Criteria}; }
    static TTextPlace Scale(int grade, int column) { return {TTextKind::Scale, 0, grade, column}; }
    static TTextPlace GradeName(int grade) { return {TTextKind::GradeName, 0, grade, 0}; }
    static TTextPlace Name(int expert) { return {TTextKind::Name, expert}; }
    static TTextPlace Weight(int expert) { return {TTextKind::Weight, expert}; }
    static TTextPlace Importance(int expert, int criterion)
    {
        return {TTextKind::Importance, expert, 0, criterion};
    }
    static TTextPlace Rating(int expert, int alternative, int criterion)
    {
        return {TTextKind::Rating, expert, alternative, criterion};
    }

    // Whether it is a text of one expert's.
    bool OfExpert() const { return Kind >= TTextKind::Name; }
    bool operator==(const TTextPlace& other) const = default;
};

// A task as the user has typed it, valid or not: the three counts, the
// scale's From, To and Middle of grades 1 ... 6, and each expert's name,
// weight, importance of criteria 1 ... 6 and ratings of alternatives
// 1 ... 6, every cell whether a table shows it or not. Beside the texts it
// holds whether the scale table shows its column "Середина" and which expert
// the reference table shows. It knows no widget, so that views can show it
// and write into it while the file, the report and the command line take
// the same texts; the file takes them as a TTask.
//
// Every change that alters something emits one signal once it is made,
// carrying what was there before and what is now, so that a view can follow
// one cell and a recorder can take the change back; writing what is already
// there emits nothing. Loading a task emits Reset alone.
//
// It always holds at least one expert, and the shown expert is one of them.
class TaskModel : public QObject {
    Q_OBJECT

public:
    static constexpr int Most = TTask::Most;
    // From, To and Middle.
    static constexpr int ScaleColumns = 3;

    explicit TaskModel(QObject* parent = nullptr);

    // Whether the place lies in the task: its numbers in range, the kind's
    // unused ones 0, its expert one of those there are.
    bool Contains(const TTextPlace& place) const;
    // A place outside the task reads "".
    QString Text(const TTextPlace& place) const;
    // False where the place lies outside the task or a name is refused
    // (ExpertNameFault, GradeNameFault): nothing changes then.
    bool SetText(const TTextPlace& place, const QString& text);

    bool MiddleColumn() const { return middleColumn_; }
    void SetMiddleColumn(bool shown);

    // The names of grades 1 ... 6, empty where a grade is unnamed.
    const TTask::Row& GradeNames() const { return texts_.GradeNames; }
    // Why grade `grade` cannot be named `name` beside the other grades'
    // names: GradeNameFault's phrase, empty where the name will do.
    QString GradeNameFault(const QString& name, int grade) const;
    // All six names at once, checked as a whole (so that a ready set may
    // move a name from one grade to another): false, nothing changed, where
    // one is refused; else one TextChanged for each name that differs.
    bool SetGradeNames(const TTask::Row& names);

    int ExpertCount() const { return int(texts_.Experts.size()); }
    // Expert `e` of 0 ... ExpertCount() - 1; std::out_of_range beyond.
    const TExpert& Expert(int e) const { return texts_.Experts.at(std::size_t(e)); }
    const std::vector<TExpert>& Experts() const { return texts_.Experts; }
    int Shown() const { return shown_; }
    // False where there is no expert `e`.
    bool ShowExpert(int e);
    // Why expert `e` (a new one for -1) cannot be named `name` beside the
    // others: NameFault's phrase, empty where the name will do.
    QString ExpertNameFault(const QString& name, int e = -1) const;
    // Puts the expert before expert `e` (last for ExpertCount()); false where
    // `e` is out of that range or the name is refused. An expert inserted or
    // removed before the shown one moves Shown() with it, the same expert
    // staying shown, and ShownChanged is not emitted for that.
    bool InsertExpert(int e, const TExpert& expert);
    // False where there is no expert `e` or it is the only one. Removing
    // the shown expert first shows the one before it (the next, for the
    // first): ShownChanged comes before ExpertRemoved, so that taking the
    // two back in the opposite order shows the removed expert again.
    bool RemoveExpert(int e);

    // Every text and the shown expert as the task holds them, the number
    // texts (experts' weights included) rewritten to the current decimal
    // separator, as they are shown after opening; a Shown beyond the
    // experts is taken as the nearest of them. Changed() keeps comparing
    // with the texts kept last: an opening runs its commands before it
    // keeps them. No text is checked: a name the file would refuse stays.
    void Load(const TTask& task);
    // The task with the current decimal separator, as it is saved.
    TTask ToTask() const;

    // Whether a text differs from the texts kept last: the counts, the
    // scale, and every expert's, in order and as many; which expert is shown
    // and the middle column are no change.
    bool Changed() const;
    void MarkKept();

signals:
    // One text of the task changed from `before` to `after`.
    void TextChanged(const TTextPlace& place, const QString& before, const QString& after);
    // The scale table shows its column "Середина" now, or no longer.
    void MiddleColumnChanged(bool shown);
    // The reference table shows expert `after` instead of `before`.
    void ShownChanged(int before, int after);
    // `expert` is expert `e` now, those from `e` on one place further.
    void ExpertInserted(int e, const TExpert& expert);
    // Expert `e`, which held `expert`, is gone, those after it one place back.
    void ExpertRemoved(int e, const TExpert& expert);
    // Everything may differ: a task was loaded.
    void Reset();

private:
    struct TTexts {
        QString Grades;
        QString Alternatives;
        QString Criteria;
        std::array<std::array<QString, ScaleColumns>, Most> Scale;
        TTask::Row GradeNames;
        std::vector<TExpert> Experts;

        bool operator==(const TTexts& other) const = default;
    };

    const QString* Find(const TTextPlace& place) const;

    TTexts texts_;
    TTexts kept_;
    bool middleColumn_ = false;
    int shown_ = 0;
};
