/*
 * Shows one of two states: a single line of text, set by ShowLine(), or the stability results, set
 * by ShowStability(). ShowSection() picks between them from the decision. Each state sets the
 * visibility of all six widgets, so either may follow the other, and DataText() reads the state
 * back from those flags.
 */
#include "StabilityView.h"

#include "AnalysisTable.h"
#include "TextLine.h"
#include "decision/DecisionSections.h"

#include <QTableWidget>
#include <QVBoxLayout>

StabilityView::StabilityView(QWidget* parent) : QWidget(parent)
{
    Leader = new TextLine(this);
    Importance =
        MakeAnalysisTable(StabilitySection::ImportanceHeads(), QStringLiteral("Важность одного критерия"), this);
    Ratings =
        MakeAnalysisTable(StabilitySection::RatingHeads(), QStringLiteral("Шаги оценок, меняющие лидера"), this);
    NoStepChanges = new TextLine(this);
    // This text never changes; later only its visibility does.
    NoStepChanges->setText(AnalysisTexts::NoStepChangesLine());
    Assignments = new TextLine(this);
    Line = new TextLine(this);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{Line, Leader, Importance, Ratings, NoStepChanges, Assignments})
        layout->addWidget(widget);
    layout->addStretch(1);
    ShowLine({});
}

void StabilityView::ShowLine(const QString& line)
{
    Line->setText(line);
    Line->setVisible(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{Leader, Importance, Ratings, NoStepChanges, Assignments})
        widget->setVisible(false);
}

void StabilityView::ShowSection(const TDecision& decision)
{
    // Stability is dereferenced below, so it is tested as well as HasAnalysis.
    if (!decision.HasAnalysis || !decision.Stability)
        return ShowLine(StabilitySection::Texts(decision).Line);
    ShowStability(*decision.Stability, decision.GradeNames);
}

void StabilityView::ShowStability(const fuzzy::TStability& stability, const TTask::Row& gradeNames)
{
    const StabilitySection::TTexts texts = StabilitySection::Texts(stability, gradeNames);
    Line->setVisible(false);
    Leader->setText(texts.Leader);
    Leader->setVisible(true);

    // Set at each call, so that rows of a longer earlier result do not remain.
    Importance->setRowCount(static_cast<int>(texts.Importance.size()));
    for (std::size_t k = 0; k < texts.Importance.size(); ++k) {
        const AnalysisTexts::TImportanceRow& row = texts.Importance[k];
        SetTableRow(*Importance, static_cast<int>(k), {row.Criterion, row.Importance, row.Stays, row.Otherwise});
        // After SetTableRow(), because item() returns null for a cell that has no item yet.
        Importance->item(static_cast<int>(k), 3)->setToolTip(row.OtherwiseToolTip);
    }
    FitTableHeight(*Importance);
    Importance->setVisible(true);

    Ratings->setRowCount(static_cast<int>(texts.Ratings.size()));
    for (std::size_t i = 0; i < texts.Ratings.size(); ++i) {
        const AnalysisTexts::TRatingRow& row = texts.Ratings[i];
        SetTableRow(*Ratings, static_cast<int>(i), {row.Rating, row.Now, row.Becomes, row.Leader});
    }
    FitTableHeight(*Ratings);
    // Exactly one of the two shows: the table when it has rows, otherwise the line in its place.
    Ratings->setVisible(!texts.Ratings.empty());
    NoStepChanges->setVisible(texts.Ratings.empty());

    Assignments->setText(texts.Assignments);
    Assignments->setVisible(true);
}

QString StabilityView::DataText() const
{
    // isHidden() tells what was hidden explicitly, whereas isVisible() is also false while the tab
    // or the window is not on screen; the text is thus right there too.
    if (!Line->isHidden())
        return Line->text() + u'\n';
    QString text = Leader->text() + u'\n' + TableText(*Importance);
    text += Ratings->isHidden() ? NoStepChanges->text() + u'\n' : TableText(*Ratings);
    return text + Assignments->text() + u'\n';
}
