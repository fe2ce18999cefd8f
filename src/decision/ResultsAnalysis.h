#pragma once

#include "AnalysisTexts.h"
#include "fuzzy/Contributions.h"
#include "fuzzy/Group.h"
#include "fuzzy/GroupSnapshot.h"
#include "fuzzy/Stability.h"
#include "fuzzy/TaskSnapshot.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TCalculation;
struct TTask;

// What the results window and the report show of the last "Расчет" beside
// its table, as plain data: the numbers behind every tab's texts, so that
// the texts can be made again with another separator without working
// anything out again.
struct TDecision {
    // The calculation "Итоги" follows, as it stands now.
    const TCalculation* Calculation = nullptr;
    // Whether there is an analysis to show, worked out below; else the line
    // shown in its place ("" before anything is shown).
    bool HasAnalysis = false;
    QString Line;
    std::vector<fuzzy::TContribution> Contributions;
    // None for a grade count that sets no scale, which GradeCountText is.
    std::optional<fuzzy::TStability> Stability;
    QString GradeCountText;
    AnalysisTexts::TIndexRankings Indices{};
    // With two or more experts at the click: the one the calculation
    // showed, and the group's result of all of them, whatever the shown
    // one's gave, with their names in order.
    bool HasGroup = false;
    QString ShownExpert;
    fuzzy::TGroupResult Group;
    QStringList ExpertNames;
    // The grades' names at the click, shown beside the grades.
    TTask::Row GradeNames;
};

// The analysis of the last "Расчет": its texts are copied at the click, and
// worked out the first time the results ask, once per calculation.
class ResultsAnalysis : public QObject {
    Q_OBJECT

public:
    explicit ResultsAnalysis(QObject* parent = nullptr) : QObject(parent) {}

    // A calculation is clicked with these texts, of the task as the window
    // holds it and its shown expert: every text the command and the group
    // read is copied, and what was worked out of the one before is dropped.
    void Calculated(const TTask& task);
    // As before the first calculation: another task took the tables.
    void Forget();

    bool HasCalculation() const { return snapshot_ != nullptr; }
    bool Computed() const { return task_ != nullptr; }
    // Works the analysis out unless it was; needs a calculation.
    void Compute();
    // How many times an analysis was worked out, for those who check that it
    // is done once.
    int Computations() const { return computations_; }

    const fuzzy::TParsedTask& Task() const { return *task_; }
    const std::vector<fuzzy::TContribution>& Contributions() const { return contributions_; }
    // None for an incomplete calculation or a grade count that sets no scale.
    const std::optional<fuzzy::TStability>& Stability() const { return stability_; }
    // Whether the last calculation was of a task of several experts; their
    // group's result, once worked out; the expert the calculation showed.
    bool HasGroup() const { return group_ != nullptr; }
    // Works the group's result out unless it was, whatever the shown
    // expert's calculation gave; needs a group.
    void ComputeGroup();
    const fuzzy::TGroupResult& Group() const { return groupResult_; }
    const fuzzy::TGroupSnapshot& GroupTexts() const { return *group_; }
    const QString& ShownExpert() const { return shownExpert_; }
    // The grades' names at the click.
    const TTask::Row& GradeNames() const { return gradeNames_; }

    // Everything beside "Итоги" of `calculation`, the one made at the
    // click: worked out when first asked, once per calculation.
    const TDecision& Decide(const TCalculation& calculation);

signals:
    void Changed();

private:
    void Take(fuzzy::TTaskSnapshot snapshot, std::unique_ptr<fuzzy::TGroupSnapshot> group, QString shownExpert);

    std::unique_ptr<fuzzy::TTaskSnapshot> snapshot_;
    std::unique_ptr<fuzzy::TParsedTask> task_;
    std::vector<fuzzy::TContribution> contributions_;
    std::optional<fuzzy::TStability> stability_;
    std::unique_ptr<fuzzy::TGroupSnapshot> group_;
    fuzzy::TGroupResult groupResult_;
    bool groupComputed_ = false;
    QString shownExpert_;
    TTask::Row gradeNames_;
    int computations_ = 0;
    // Of the calculation since the click, once asked.
    std::unique_ptr<TDecision> decision_;
};
