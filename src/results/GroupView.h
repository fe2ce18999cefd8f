#pragma once

#include "ResultsPage.h"
#include "base/TaskFile.h"
#include "fuzzy/Agreement.h"
#include "fuzzy/Group.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QTableWidget;
class TextLine;

// "Группа": the result of all experts' mean grades, with the heads of
// "Итоги" and its leader; the places of the group and of each expert, with
// each expert's ρ with the group; Kendall's W of the experts; and the cells
// they disagree on most. Or only a line: before a calculation, or where the
// group has no result.
class GroupView : public QWidget, public ResultsPage {
    Q_OBJECT

public:
    explicit GroupView(QWidget* parent = nullptr);

    void ShowLine(const QString& line);
    // `names`: the experts', in their order.
    void ShowGroup(const fuzzy::TGroupResult& group, const QStringList& names, const TTask::Row& gradeNames = {});
    void ShowSection(const TDecision& decision) override;
    void RewriteNumbers() override;

    // The lines and tables shown, the tables as tab-separated lines.
    QString DataText() const;

    QTableWidget* Results;
    TextLine* Leader;
    QTableWidget* Places;
    TextLine* Agreement;
    TextLine* Spreads;
    TextLine* Line;

private:
    // The group shown, none while a line is.
    std::optional<fuzzy::TGroupResult> group_;
    QStringList names_;
    TTask::Row gradeNames_;
};
