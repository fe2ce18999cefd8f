#pragma once

#include "fuzzy/Contributions.h"
#include "fuzzy/Stability.h"
#include "fuzzy/TaskSnapshot.h"

#include <QObject>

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

signals:
    void Changed();

private:
    std::unique_ptr<fuzzy::TTaskSnapshot> snapshot_;
    std::unique_ptr<fuzzy::TParsedTask> task_;
    std::vector<fuzzy::TContribution> contributions_;
    std::optional<fuzzy::TStability> stability_;
    int computations_ = 0;
};
