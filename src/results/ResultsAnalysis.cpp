#include "ResultsAnalysis.h"

void ResultsAnalysis::Calculated(fuzzy::TTaskSnapshot snapshot)
{
    snapshot_ = std::make_unique<fuzzy::TTaskSnapshot>(std::move(snapshot));
    task_.reset();
    contributions_.clear();
    stability_.reset();
    emit Changed();
}

void ResultsAnalysis::Forget()
{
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
    if (!task_->Complete())
        return;
    contributions_ = fuzzy::CriterionParts(*task_);
    stability_ = fuzzy::AnalyseStability(*task_);
}
