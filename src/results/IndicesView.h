#pragma once

#include "ResultsPage.h"
#include "decision/AnalysisTexts.h"

#include <QWidget>

class QScrollArea;
class QTableWidget;
class TextLine;

// "Индексы": each alternative of the last calculation under the centre of
// gravity and three other common ranking indices, with its place under each,
// and whether they name the same leader. It compares only: the centre of
// gravity stays the program's ranking.
class IndicesView : public QWidget, public ResultsPage {
    Q_OBJECT

public:
    explicit IndicesView(QWidget* parent = nullptr);

    // Only this line: before a calculation, or after one that stopped.
    void ShowLine(const QString& line);
    void ShowIndices(const AnalysisTexts::TIndexRankings& rankings);
    void ShowSection(const TDecision& decision) override;
    void RewriteNumbers() override;

    // The table as tab-separated lines and the line under it.
    QString DataText() const;

    QTableWidget* Table;
    TextLine* Agreement;
    TextLine* Line;

private:
    // As tall as the table, and its scroll bar where it shows.
    void FitStrip();

    QScrollArea* tableStrip_;
    AnalysisTexts::TIndexRankings rankings_;
};
