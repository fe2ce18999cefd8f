/*
 * Packs a task's texts into snapshots and hands them to the analysis, with a group snapshot added
 * when there are at least two experts.
 */
#include "FeedAnalysis.h"

#include "base/QtNumberText.h"
#include "fuzzy/GroupSnapshot.h"
#include "results/ResultsAnalysis.h"
#include "task/TaskCells.h"

#include <utility>
#include <vector>

void FeedAnalysis(ResultsAnalysis& analysis, const TTask& task)
{
    using QtNumberText::CoreText;
    const TScaleCells scale(task);
    fuzzy::TTaskSnapshot snapshot(TReferenceCells(task.Expert(task.Shown)), scale, CoreText(task.Grades),
                                  CoreText(task.Alternatives), CoreText(task.Criteria));
    const std::vector<TExpert> experts = task.Experts();
    if (experts.size() < 2)
        return analysis.Calculated(std::move(snapshot));
    // Built in full before sources takes the address of each element: growing this vector later
    // could move the cells and leave those pointers dangling. It must also live until the group
    // snapshot is constructed.
    const std::vector<TReferenceCells> cells(experts.begin(), experts.end());
    std::vector<fuzzy::TExpertSource> sources;
    for (std::size_t e = 0; e < experts.size(); ++e)
        sources.push_back({CoreText(experts[e].Name), CoreText(experts[e].Weight), &cells[e]});
    analysis.CalculatedWithGroup(std::move(snapshot),
                                 fuzzy::TGroupSnapshot(scale, CoreText(task.Grades), CoreText(task.Alternatives),
                                                       CoreText(task.Criteria), sources),
                                 experts[std::size_t(task.Shown)].Name);
}
