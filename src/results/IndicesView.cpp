/*
 * Shows the ranking indices as a table with a line of agreement under it, or a single line in
 * their place. The table sits in a strip that scrolls sideways, and two sizes are kept in step:
 * the table's minimum width decides whether the strip scrolls, and that decides the strip's
 * height. The rankings are kept for writing the numbers again.
 */
#include "IndicesView.h"

#include "AnalysisTable.h"
#include "TextLine.h"
#include "decision/DecisionSections.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

IndicesView::IndicesView(QWidget* parent) : QWidget(parent)
{
    Table = MakeAnalysisTable(AnalysisTexts::IndexHeads(), QStringLiteral("Индексы ранжирования"), this);
    // As wide as its columns, in a strip of its own that scrolls sideways
    // where the page is narrower, its scroll bar under the last row rather
    // than over it; the lines wrap at the page's width.
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableStrip_ = new QScrollArea(this);
    tableStrip_->setFrameShape(QFrame::NoFrame);
    // The table widens with the strip but not below its minimum width; past that point the strip
    // scrolls.
    tableStrip_->setWidgetResizable(true);
    tableStrip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableStrip_->setWidget(Table);
    // The range changes when the page is resized, which can bring or remove the scroll bar without
    // any new numbers.
    connect(tableStrip_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &IndicesView::FitStrip);
    Agreement = new TextLine(this);
    Line = new TextLine(this);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{Line, tableStrip_, Agreement})
        layout->addWidget(widget);
    layout->addStretch(1);
    ShowLine({});
}

void IndicesView::ShowLine(const QString& line)
{
    Line->setText(line);
    Line->setVisible(true);
    Table->setVisible(false);
    tableStrip_->setVisible(false);
    Agreement->setVisible(false);
}

void IndicesView::ShowIndices(const AnalysisTexts::TIndexRankings& rankings)
{
    rankings_ = rankings;
    Line->setVisible(false);
    // Needs the rankings stored above, and sizes the table before it is shown.
    RewriteNumbers();
    Table->setVisible(true);
    tableStrip_->setVisible(true);
    Agreement->setVisible(true);
}

void IndicesView::ShowSection(const TDecision& decision)
{
    if (decision.HasAnalysis)
        ShowIndices(decision.Indices);
    else
        ShowLine(decision.Line);
}

void IndicesView::RewriteNumbers()
{
    const QList<QStringList> rows = IndicesSection::Table(rankings_);
    Table->setRowCount(int(rows.size()) - 1);
    for (int row = 1; row < rows.size(); ++row)
        SetTableRow(*Table, row - 1, rows[row]);
    // Columns of 300 and a frame of 1 give 302; in a strip 250 wide, 52 pixels are left to scroll.
    Table->setMinimumWidth(FitTableHeight(*Table) + 2 * Table->frameWidth());
    // Called directly too, since a new row count changes the height but need not change the scroll
    // range.
    FitStrip();
    Agreement->setText(AnalysisTexts::IndicesLine(rankings_));
    Agreement->setAccessibleName(Agreement->text());
}

void IndicesView::FitStrip()
{
    const QScrollBar& bar = *tableStrip_->horizontalScrollBar();
    // The fixed height set by the fit is also the table's minimum height. A table of 120 with a
    // bar of 15 makes the strip 135 when there is something to scroll, otherwise 120.
    tableStrip_->setFixedHeight(Table->minimumHeight() + (bar.maximum() > 0 ? bar.sizeHint().height() : 0));
}

QString IndicesView::DataText() const
{
    if (!Line->isHidden())
        return Line->text() + u'\n';
    return TableText(*Table) + Agreement->text() + u'\n';
}
