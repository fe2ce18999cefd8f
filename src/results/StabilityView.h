#pragma once

#include "ResultsPage.h"
#include "base/TaskFile.h"
#include "fuzzy/Stability.h"

#include <QWidget>

class QTableWidget;
class TextLine;

// "Устойчивость": the leader, what one importance or one rating step would
// make of it, and how many assignments of all importances keep it.
class StabilityView : public QWidget, public ResultsPage {
    Q_OBJECT

public:
    explicit StabilityView(QWidget* parent = nullptr);

    // Only this line: before a calculation, after one that stopped, or for a
    // grade count that sets no scale.
    void ShowLine(const QString& line);
    void ShowStability(const fuzzy::TStability& stability, const TTask::Row& gradeNames = {});
    void ShowSection(const TDecision& decision) override;
    // Its texts hold no number the separator writes.
    void RewriteNumbers() override {}

    // The lines and tables shown, the tables as tab-separated lines.
    QString DataText() const;

    TextLine* Leader;
    QTableWidget* Importance;
    QTableWidget* Ratings;
    TextLine* NoStepChanges;
    TextLine* Assignments;
    TextLine* Line;
};
