/*
 * Holds the texts of the last calculation and works out results from them on demand. A new
 * calculation or a reset drops the earlier parsed task, parts and stability before Changed is
 * emitted, so a listener may compute at once.
 */
#include "ResultsAnalysis.h"

void ResultsAnalysis::Calculated(fuzzy::TTaskSnapshot snapshot)
{
    Take(std::move(snapshot), nullptr, {});
}

void ResultsAnalysis::CalculatedWithGroup(fuzzy::TTaskSnapshot snapshot, fuzzy::TGroupSnapshot group,
                                          QString shownExpert)
{
    Take(std::move(snapshot), std::make_unique<fuzzy::TGroupSnapshot>(std::move(group)), std::move(shownExpert));
}

void ResultsAnalysis::Take(fuzzy::TTaskSnapshot snapshot, std::unique_ptr<fuzzy::TGroupSnapshot> group,
                           QString shownExpert)
{
    snapshot_ = std::make_unique<fuzzy::TTaskSnapshot>(std::move(snapshot));
    group_ = std::move(group);
    groupResult_ = {};
    groupComputed_ = false;
    shownExpert_ = std::move(shownExpert);
    task_.reset();
    contributions_.clear();
    stability_.reset();
    emit Changed();
}

void ResultsAnalysis::Forget()
{
    group_.reset();
    groupComputed_ = false;
    shownExpert_.clear();
    snapshot_.reset();
    task_.reset();
    contributions_.clear();
    stability_.reset();
    emit Changed();
}

void ResultsAnalysis::Compute()
{
    // The parsed task doubles as the mark of work done, so an incomplete task is not parsed again
    // either.
    if (task_ || !snapshot_)
        return;
    ++computations_;
    task_ = std::make_unique<fuzzy::TParsedTask>(*snapshot_);
    // Comes before the completeness check, which would otherwise leave the group without a result.
    ComputeGroup();
    if (!task_->Complete())
        return;
    contributions_ = fuzzy::CriterionParts(*task_);
    stability_ = fuzzy::AnalyseStability(*task_);
}

void ResultsAnalysis::ComputeGroup()
{
    // The group may have been worked out alone earlier; the flag keeps Compute from repeating it.
    if (!group_ || groupComputed_)
        return;
    groupResult_ = fuzzy::ComputeGroup(*group_);
    groupComputed_ = true;
}
