#include "StabilityView.h"

#include "AnalysisTable.h"
#include "AnalysisTexts.h"
#include "TextLine.h"

#include <QTableWidget>
#include <QVBoxLayout>

StabilityView::StabilityView(QWidget* parent) : QWidget(parent)
{
    Leader = new TextLine(this);
    Importance =
        MakeAnalysisTable({QStringLiteral("Критерий"), QStringLiteral("Важность"),
                           QStringLiteral("Лидер тот же при важности"), QStringLiteral("Иначе первое место")},
                          QStringLiteral("Важность одного критерия"), this);
    Ratings = MakeAnalysisTable({QStringLiteral("Оценка"), QStringLiteral("Сейчас"), QStringLiteral("Станет"),
                                 QStringLiteral("Первое место")},
                                QStringLiteral("Шаги оценок, меняющие лидера"), this);
    NoStepChanges = new TextLine(this);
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

void StabilityView::ShowStability(const fuzzy::TStability& stability)
{
    Line->setVisible(false);
    Leader->setText(AnalysisTexts::LeaderLine(stability.Leader));
    Leader->setVisible(true);

    Importance->setRowCount(static_cast<int>(stability.Importance.size()));
    for (std::size_t k = 0; k < stability.Importance.size(); ++k) {
        const AnalysisTexts::TImportanceRow row =
            AnalysisTexts::ImportanceRow(static_cast<int>(k) + 1, stability.Importance[k]);
        SetTableRow(*Importance, static_cast<int>(k), {row.Criterion, row.Importance, row.Stays, row.Otherwise});
        Importance->item(static_cast<int>(k), 3)->setToolTip(row.OtherwiseToolTip);
    }
    FitTableHeight(*Importance);
    Importance->setVisible(true);

    Ratings->setRowCount(static_cast<int>(stability.Changes.size()));
    for (std::size_t i = 0; i < stability.Changes.size(); ++i) {
        const AnalysisTexts::TRatingRow row = AnalysisTexts::RatingRow(stability.Changes[i]);
        SetTableRow(*Ratings, static_cast<int>(i), {row.Rating, row.Now, row.Becomes, row.Leader});
    }
    FitTableHeight(*Ratings);
    Ratings->setVisible(!stability.Changes.empty());
    NoStepChanges->setVisible(stability.Changes.empty());

    Assignments->setText(AnalysisTexts::AssignmentsLine(stability.Assignments));
    Assignments->setVisible(true);
}

QString StabilityView::DataText() const
{
    if (!Line->isHidden())
        return Line->text() + u'\n';
    QString text = Leader->text() + u'\n' + TableText(*Importance);
    text += Ratings->isHidden() ? NoStepChanges->text() + u'\n' : TableText(*Ratings);
    return text + Assignments->text() + u'\n';
}
