#pragma once

#include "ResultsPage.h"

#include <QStackedWidget>

class ContributionsChart;
class TextLine;

// "Вклад критериев": the chart, or the line shown in place of the analysis.
class ContributionsView : public QStackedWidget, public ResultsPage {
    Q_OBJECT

public:
    explicit ContributionsView(QWidget* parent = nullptr);

    void ShowSection(const TDecision& decision) override;
    void RewriteNumbers() override;

    TextLine* Line;
    ContributionsChart* Chart;
};
