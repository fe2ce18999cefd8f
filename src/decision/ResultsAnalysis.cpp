/*
 * Copies the texts of a task at the click, then works out the analysis and the group's result from
 * the copies when they are asked for. Calculated() builds the snapshots and hands them to Take(),
 * which drops the results of the calculation before. Decide() drives the rest: through
 * AnalysisLine() it reaches Compute(), then gathers the members into one TDecision and keeps it.
 * Later edits of the task don't reach a decision until the next click.
 */
#include "ResultsAnalysis.h"

#include "ResultsLine.h"
#include "base/QtNumberText.h"
#include "base/TaskFile.h"
#include "task/TaskCells.h"

void ResultsAnalysis::Calculated(const TTask& task)
{
    using QtNumberText::CoreText;
    const std::string grades = CoreText(task.Grades);
    const std::string alternatives = CoreText(task.Alternatives);
    const std::string criteria = CoreText(task.Criteria);
    gradeNames_ = task.GradeNames;
    // Read as the command reads the tables, their heads included.
    const TScaleCells scale(task);
    fuzzy::TTaskSnapshot snapshot(TReferenceCells(task.Expert(task.Shown), task.GradeNames), scale, grades,
                                  alternatives, criteria);
    // A single expert makes no group: group_ stays null, so HasGroup() is false.
    if (task.ExpertCount() < 2)
        return Take(std::move(snapshot), nullptr, {});
    const std::vector<TExpert> experts = task.Experts();
    std::vector<TReferenceCells> cells;
    // The sources point into this vector, so it must not reallocate while it is filled.
    cells.reserve(experts.size());
    std::vector<fuzzy::TExpertSource> sources;
    for (const TExpert& expert : experts) {
        cells.emplace_back(expert, task.GradeNames);
        sources.push_back({CoreText(expert.Name), CoreText(expert.Weight), &cells.back()});
    }
    Take(std::move(snapshot),
         std::make_unique<fuzzy::TGroupSnapshot>(scale, grades, alternatives, criteria, sources), task.ShownName);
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
    decision_.reset();
    // Emitted last, so that a listener already finds the new snapshot and no old results.
    emit Changed();
}

void ResultsAnalysis::Forget()
{
    gradeNames_ = {};
    group_.reset();
    groupComputed_ = false;
    shownExpert_.clear();
    snapshot_.reset();
    task_.reset();
    contributions_.clear();
    stability_.reset();
    decision_.reset();
    emit Changed();
}

void ResultsAnalysis::Compute()
{
    // task_ doubles as the mark that the work was done. It stays set after an incomplete
    // calculation too, so a failed one isn't tried again.
    if (task_ || !snapshot_)
        return;
    ++computations_;
    task_ = std::make_unique<fuzzy::TParsedTask>(*snapshot_);
    // Before the completeness check, as the group's result doesn't depend on whether the shown
    // expert's calculation came through.
    ComputeGroup();
    if (!task_->Complete())
        return;
    contributions_ = fuzzy::CriterionParts(*task_);
    stability_ = fuzzy::AnalyseStability(*task_);
}

void ResultsAnalysis::ComputeGroup()
{
    if (!group_ || groupComputed_)
        return;
    groupResult_ = fuzzy::ComputeGroup(*group_);
    groupComputed_ = true;
}

// The reference holds until the next click or Forget(); before the first click, only until the
// next call. The decision keeps a bare pointer to the calculation, which must outlive it.
const TDecision& ResultsAnalysis::Decide(const TCalculation& calculation)
{
    // Before the first click the line follows the calculation: nothing is
    // kept of it.
    if (decision_ && snapshot_)
        return *decision_;
    auto decision = std::make_unique<TDecision>();
    decision->Calculation = &calculation;
    // Must come before the copying below: this call may run Compute(), which fills contributions_,
    // stability_ and task_.
    decision->Line = AnalysisLine(calculation, *this);
    decision->GradeNames = gradeNames_;
    if (HasGroup()) {
        // AnalysisLine() can return before it reaches Compute(), so the group is asked for here as
        // well; a second call does nothing.
        ComputeGroup();
        decision->HasGroup = true;
        decision->ShownExpert = shownExpert_;
        decision->Group = groupResult_;
        for (const auto& expert : group_->Experts())
            decision->ExpertNames << QString::fromStdString(expert.Name);
    }
    // An empty line comes only after a complete Compute(), so task_ can be dereferenced below.
    decision->HasAnalysis = decision->Line.isEmpty();
    if (decision->HasAnalysis) {
        decision->Contributions = contributions_;
        decision->Stability = stability_;
        decision->GradeCountText = QString::fromStdString(task_->GradeCountText());
        decision->Indices = IndexRankings(calculation);
    }
    decision_ = std::move(decision);
    return *decision_;
}
