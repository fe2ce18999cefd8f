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
    shownExpert_ = std::move(shownExpert);
    task_.reset();
    contributions_.clear();
    stability_.reset();
    emit Changed();
}

void ResultsAnalysis::Forget()
{
    group_.reset();
    shownExpert_.clear();
    snapshot_.reset();
    task_.reset();
    contributions_.clear();
    stability_.reset();
    emit Changed();
}

void ResultsAnalysis::Compute()
{
    if (task_ || !snapshot_)
        return;
    ++computations_;
    task_ = std::make_unique<fuzzy::TParsedTask>(*snapshot_);
    // Of all experts' texts, whatever the shown one's calculation did.
    if (group_)
        groupResult_ = fuzzy::ComputeGroup(*group_);
    if (!task_->Complete())
        return;
    contributions_ = fuzzy::CriterionParts(*task_);
    stability_ = fuzzy::AnalyseStability(*task_);
}
