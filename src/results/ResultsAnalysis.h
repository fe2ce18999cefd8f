#pragma once

#include "fuzzy/Contributions.h"
#include "fuzzy/Group.h"
#include "fuzzy/GroupSnapshot.h"
#include "fuzzy/Stability.h"
#include "fuzzy/TaskSnapshot.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The analysis of the last "Расчет": its texts are copied at the click, and
// worked out the first time the results ask, once per calculation.
class ResultsAnalysis : public QObject {
    Q_OBJECT

public:
    explicit ResultsAnalysis(QObject* parent = nullptr) : QObject(parent) {}

    // A calculation is clicked with these texts; what was worked out of the
    // one before is dropped.
    void Calculated(fuzzy::TTaskSnapshot snapshot);
    // With the texts of every expert, where the task has two or more, and
    // the names of the experts and of the one shown.
    void CalculatedWithGroup(fuzzy::TTaskSnapshot snapshot, fuzzy::TGroupSnapshot group, QString shownExpert);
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
    int computations_ = 0;
};
