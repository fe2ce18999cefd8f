#pragma once

#include "ResultsPage.h"

#include <QWidget>

class QTableView;
class ResultsModel;
class TCalculation;
class TextLine;

// The results of the last "Расчет" as a page of their own: a read-only,
// sortable table (Ctrl+C copies it whole, as "Копировать данные" does) and
// a line under it. It follows every calculation and, at its next painting,
// the decimal separator.
class ResultsTable : public QWidget, public ResultsPage {
    Q_OBJECT

public:
    ResultsTable(const TCalculation& calculation, QWidget* parent);

    QTableView* View() const { return view_; }
    ResultsModel* Model() const { return model_; }
    TextLine* Line() const { return line_; }

    // Writes the numbers anew with the current decimal separator.
    void Renew();
    // It follows the calculation itself, at once.
    void ShowSection(const TDecision&) override {}
    void RewriteNumbers() override { Renew(); }

private:
    void Update();
    void FitColumns();

    const TCalculation& calculation_;
    ResultsModel* model_;
    QTableView* view_;
    TextLine* line_;
};
