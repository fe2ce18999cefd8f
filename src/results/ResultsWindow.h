#pragma once

#include "ResultsPage.h"
#include "decision/ResultsAnalysis.h"
#include "platform/WindowFrame.h"

#include <QWidget>

#include <vector>

class ContributionsChart;
class ContributionsView;
class QAction;
class QHBoxLayout;
class GroupView;
class IndicesView;
class QTabWidget;
class ResultsTable;
class StabilityView;
class TCalculation;
class TDecisionSection;
class TextLine;

// The results of the last "Расчет" in a modeless tool window of their own,
// "Результаты", owned by the main window: it closes with it, and the
// owner's shortcuts work in it too; Escape closes it. Its pages are widgets
// of their own, in tabs, one for each section of DecisionSections() in
// their order: "Итоги", the table; "Вклад критериев", "Устойчивость" and
// "Индексы", the analysis of the same calculation; and "Группа", all
// experts' texts at the click, while the task has two or more.
// The analysis is worked out once per calculation, after `resultChart` has
// painted the calculation's curves, and not while the window is closed.
class ResultsWindow : public QWidget {
    Q_OBJECT

public:
    ResultsWindow(const TCalculation& calculation, ResultsAnalysis& analysis, QWidget& resultChart,
                  QWidget* owner);

    QTabWidget* Tabs() const { return tabs_; }
    ResultsTable* Table() const;
    ContributionsChart* Contributions() const;
    // The line the contributions tab shows in place of its chart.
    TextLine* ContributionsLine() const;
    StabilityView* Stability() const;
    IndicesView* Indices() const;
    // "Группа", shown while the last calculation was of several experts,
    // and the line above the tabs naming the expert they show.
    GroupView* Group() const;
    QWidget* GroupPage() const;
    TextLine* ExpertLine() const { return expertLine_; }

    // A button under the tabs for one of the owner's commands.
    void AddCommandButton(QAction* command);

    // What Ctrl+C copies: the shown tab's table, or its chart's data.
    QString ShownData() const;

    // Room for the contributions' chart, whichever page is shown.
    QSize sizeHint() const override;

    // Shows the window sized for its table and placed beside its owner where
    // the screen has room, at every opening; one shown is only raised.
    void Open();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Escape closes it, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Within the owner's screen: beside the owner, else below or above it,
    // else over it; `frame` is this window's.
    void PlaceBesideOwner(const TSeenFrame& frame);
    void AnalysisChanged();
    // Shows the analysis, working it out first where it was not.
    void ShowAnalysis();
    // Each tab shows its section of `decision`, the tabs it has.
    void ShowDecision(const TDecision& decision);

    // A tab: its section, the widget in the tab and the view it shows.
    struct TPage {
        const TDecisionSection* Section;
        QWidget* Tab;
        ResultsPage* View;
    };
    // The tab's view of this type.
    template <class T>
    T* View() const;

    QWidget* owner_;
    const TCalculation& calculation_;
    ResultsAnalysis& analysis_;
    QWidget& resultChart_;
    QTabWidget* tabs_ = nullptr;
    QHBoxLayout* commands_ = nullptr;
    std::vector<TPage> pages_;
    // What the tabs show, copied from the analysis: Ctrl+C copies it.
    TDecision shown_;
    TextLine* expertLine_ = nullptr;
    bool placed_ = false;
    TSeenFrame placedFrame_;
    bool frameChecked_ = false;
    // The analysis shown is not that of the last calculation.
    bool stale_ = true;
};
