/*
 * Shows one of two pages, a line of text or the chart, depending on whether the decision has an
 * analysis. Each switch of page also swaps size policies, so that the hidden page does not count
 * in the stack's size.
 */
#include "ContributionsView.h"

#include "ContributionsChart.h"
#include "TextLine.h"
#include "decision/ResultsAnalysis.h"

#include <array>

ContributionsView::ContributionsView(QWidget* parent) : QStackedWidget(parent)
{
    Line = new TextLine(this);
    Chart = new ContributionsChart(this);
    // The order matters: page 0 is the line and page 1 the chart, as in the array of policies
    // below.
    addWidget(Line);
    addWidget(Chart);
    // The page shown sets the window's least size, not one hidden behind it.
    connect(this, &QStackedWidget::currentChanged, this,
            [this, policies = std::array{Line->sizePolicy(), Chart->sizePolicy()}] {
                for (int page = 0; page < count(); ++page) {
                    QWidget* shown = widget(page);
                    shown->setSizePolicy(shown == currentWidget()
                                             ? policies[std::size_t(page)]
                                             : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
                }
            });
}

void ContributionsView::ShowSection(const TDecision& decision)
{
    if (!decision.HasAnalysis) {
        Line->setText(decision.Line);
        setCurrentWidget(Line);
        return;
    }
    // Filled before the switch, so the page never appears with the previous bars.
    Chart->SetContributions(decision.Contributions);
    setCurrentWidget(Chart);
}

void ContributionsView::RewriteNumbers()
{
    Chart->RewriteNumbers();
}
