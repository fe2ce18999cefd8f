/*
 * Holds the editable texts of a task and announces each change by signal. Reading and writing a
 * single text both go through Find, which turns a place into a pointer or null, so the range rules
 * live in one spot. The setters check first, then store, then emit, so a slot already sees the new
 * state. The experts and the index of the shown one must move together, which inserting, removing
 * and loading take care of. Load leaves the kept texts alone, and MarkKept must follow it for
 * Changed to become false.
 */
#include "TaskModel.h"

#include "base/NameRule.h"
#include "base/QtNumberText.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

bool Within(int number, int most)
{
    return number >= 1 && number <= most;
}

template <typename List>
auto& At(List& list, int number)
{
    return list[std::size_t(number - 1)];
}

} // namespace

TaskModel::TaskModel(QObject* parent) : QObject(parent)
{
    // Loading a default task puts in the one expert that the model must always have; marking it
    // kept makes a new model start unchanged.
    Load(TTask());
    MarkKept();
}

const QString* TaskModel::Find(const TTextPlace& place) const
{
    const bool count = place.Expert == 0 && place.Row == 0 && place.Column == 0;
    switch (place.Kind) {
    case TTextKind::Grades:
        return count ? &texts_.Grades : nullptr;
    case TTextKind::Alternatives:
        return count ? &texts_.Alternatives : nullptr;
    case TTextKind::Criteria:
        return count ? &texts_.Criteria : nullptr;
    case TTextKind::Scale:
        return place.Expert == 0 && Within(place.Row, Most) && Within(place.Column, ScaleColumns)
                   ? &At(At(texts_.Scale, place.Row), place.Column)
                   : nullptr;
    case TTextKind::GradeName:
        return place.Expert == 0 && Within(place.Row, Most) && place.Column == 0
                   ? &At(texts_.GradeNames, place.Row)
                   : nullptr;
    case TTextKind::Name:
    case TTextKind::Weight:
    case TTextKind::Importance:
    case TTextKind::Rating:
        // Kinds that belong to an expert leave this switch so that the expert's index is checked
        // once, before it is used below.
        break;
    }
    if (place.Expert < 0 || place.Expert >= ExpertCount())
        return nullptr;
    const TExpert& expert = texts_.Experts[std::size_t(place.Expert)];
    const bool whole = place.Row == 0 && place.Column == 0;
    switch (place.Kind) {
    case TTextKind::Name:
        return whole ? &expert.Name : nullptr;
    case TTextKind::Weight:
        return whole ? &expert.Weight : nullptr;
    case TTextKind::Importance:
        return place.Row == 0 && Within(place.Column, Most) ? &At(expert.Importance, place.Column) : nullptr;
    case TTextKind::Rating:
        return Within(place.Row, Most) && Within(place.Column, Most)
                   ? &At(At(expert.Ratings, place.Row), place.Column)
                   : nullptr;
    default:
        return nullptr;
    }
}

bool TaskModel::Contains(const TTextPlace& place) const
{
    return Find(place) != nullptr;
}

QString TaskModel::Text(const TTextPlace& place) const
{
    const QString* text = Find(place);
    return text ? *text : QString();
}

bool TaskModel::SetText(const TTextPlace& place, const QString& text)
{
    // Casting const away is sound here because this method is not const and Find points into the
    // model's own texts.
    auto* held = const_cast<QString*>(Find(place));
    if (!held)
        return false;
    if (*held == text)
        return true;
    // The name checks come after the equality test, so a loaded name that would be refused can
    // still be written back as itself.
    if (place.Kind == TTextKind::Name && !ExpertNameFault(text, place.Expert).isEmpty())
        return false;
    if (place.Kind == TTextKind::GradeName && !GradeNameFault(text, place.Row).isEmpty())
        return false;
    // Copied first: `text` may be another of the model's texts, which a
    // slot could change.
    const QString after = text;
    const QString before = std::exchange(*held, after);
    emit TextChanged(place, before, after);
    return true;
}

void TaskModel::SetMiddleColumn(bool shown)
{
    if (shown == middleColumn_)
        return;
    middleColumn_ = shown;
    emit MiddleColumnChanged(shown);
}

bool TaskModel::ShowExpert(int e)
{
    if (e < 0 || e >= ExpertCount())
        return false;
    if (e == shown_)
        return true;
    // The arguments are evaluated before the signal runs, so shown_ already holds the new index
    // when a slot reads it.
    emit ShownChanged(std::exchange(shown_, e), e);
    return true;
}

QString TaskModel::ExpertNameFault(const QString& name, int e) const
{
    // With e = -1 no index is skipped, so a new expert's name is compared with everybody's.
    QStringList others;
    for (int other = 0; other < ExpertCount(); ++other)
        if (other != e)
            others << texts_.Experts[std::size_t(other)].Name;
    return NameFault(name, others);
}

QString TaskModel::GradeNameFault(const QString& name, int grade) const
{
    QStringList others;
    for (int k = 1; k <= Most; ++k)
        if (k != grade)
            others << At(texts_.GradeNames, k);
    // The leading :: is needed because this method hides the free function of the same name.
    return ::GradeNameFault(name, others);
}

bool TaskModel::SetGradeNames(const TTask::Row& names)
{
    // Each name is checked against the ones before it, which covers every pair once. Nothing is
    // stored until all have passed.
    QStringList before;
    for (const QString& name : names) {
        if (!::GradeNameFault(name, before).isEmpty())
            return false;
        before << name;
    }
    // The whole row is replaced before the first signal, so a slot never sees a mix of old and new
    // names.
    const TTask::Row old = std::exchange(texts_.GradeNames, names);
    for (int k = 1; k <= Most; ++k)
        if (At(old, k) != At(names, k))
            emit TextChanged(TTextPlace::GradeName(k), At(old, k), At(names, k));
    return true;
}

bool TaskModel::InsertExpert(int e, const TExpert& expert)
{
    if (e < 0 || e > ExpertCount() || !ExpertNameFault(expert.Name).isEmpty())
        return false;
    // Copied first because `expert` may refer to an element of this very vector, which the
    // insertion can shift or reallocate.
    const TExpert inserted = expert;
    texts_.Experts.insert(texts_.Experts.begin() + e, inserted);
    // With expert 1 shown, inserting at 1 pushes it to 2, and shown_ follows.
    if (e <= shown_)
        ++shown_;
    emit ExpertInserted(e, inserted);
    return true;
}

bool TaskModel::RemoveExpert(int e)
{
    if (e < 0 || e >= ExpertCount() || ExpertCount() < 2)
        return false;
    // For the first expert the next one is shown, so shown_ becomes 1 and the decrement after the
    // erase brings it back to 0.
    if (e == shown_)
        ShowExpert(e > 0 ? e - 1 : 1);
    // Taken out before the erase because the signal still has to carry it.
    const TExpert removed = std::move(texts_.Experts[std::size_t(e)]);
    texts_.Experts.erase(texts_.Experts.begin() + e);
    if (e < shown_)
        --shown_;
    emit ExpertRemoved(e, removed);
    return true;
}

void TaskModel::Load(const TTask& file)
{
    const TTask task = WithSeparator(file, QtNumberText::DecimalSeparator());
    texts_.Grades = task.Grades;
    texts_.Alternatives = task.Alternatives;
    texts_.Criteria = task.Criteria;
    texts_.Scale = task.Scale;
    texts_.GradeNames = task.GradeNames;
    // As TTask::Experts() puts them together, without trusting Shown.
    shown_ = std::clamp(task.Shown, 0, int(task.Others.size()));
    texts_.Experts = task.Others;
    texts_.Experts.insert(texts_.Experts.begin() + shown_,
                          TExpert{task.ShownName, task.ShownWeight, task.Importance, task.Ratings});
    middleColumn_ = task.MiddleColumn;
    emit Reset();
}

TTask TaskModel::ToTask() const
{
    TTask task;
    task.Grades = texts_.Grades;
    task.Alternatives = texts_.Alternatives;
    task.Criteria = texts_.Criteria;
    task.Scale = texts_.Scale;
    task.GradeNames = texts_.GradeNames;
    task.MiddleColumn = middleColumn_;
    task.SetExperts(texts_.Experts, shown_);
    task.DecimalSeparator = QtNumberText::DecimalSeparator();
    return task;
}

bool TaskModel::Changed() const
{
    return !(texts_ == kept_);
}

void TaskModel::MarkKept()
{
    kept_ = texts_;
}
