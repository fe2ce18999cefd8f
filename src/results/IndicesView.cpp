#include "IndicesView.h"

#include "AnalysisTable.h"
#include "TextLine.h"

#include <QTableWidget>
#include <QVBoxLayout>

IndicesView::IndicesView(QWidget* parent) : QWidget(parent)
{
    Table = MakeAnalysisTable(AnalysisTexts::IndexHeads(), QStringLiteral("Индексы ранжирования"), this);
    // As wide as its columns: the page scrolls sideways, not the table,
    // whose last row a scroll bar would cover.
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Agreement = new TextLine(this);
    Line = new TextLine(this);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{Line, Table, Agreement})
        layout->addWidget(widget);
    layout->addStretch(1);
    ShowLine({});
}

void IndicesView::ShowLine(const QString& line)
{
    Line->setText(line);
    Line->setVisible(true);
    Table->setVisible(false);
    Agreement->setVisible(false);
}

void IndicesView::ShowIndices(const AnalysisTexts::TIndexRankings& rankings)
{
    rankings_ = rankings;
    Line->setVisible(false);
    RewriteNumbers();
    Table->setVisible(true);
    Agreement->setVisible(true);
}

void IndicesView::RewriteNumbers()
{
    const int alternatives = static_cast<int>(rankings_[0].Values.size());
    Table->setRowCount(alternatives);
    for (int alternative = 1; alternative <= alternatives; ++alternative)
        SetTableRow(*Table, alternative - 1, AnalysisTexts::IndexRow(alternative, rankings_));
    Table->setMinimumWidth(FitTableHeight(*Table) + 2 * Table->frameWidth());
    Agreement->setText(AnalysisTexts::IndicesLine(rankings_));
    Agreement->setAccessibleName(Agreement->text());
}

QString IndicesView::DataText() const
{
    if (!Line->isHidden())
        return Line->text() + u'\n';
    return TableText(*Table) + Agreement->text() + u'\n';
}
