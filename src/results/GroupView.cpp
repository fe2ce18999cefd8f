/*
 * Shows either a single line or the group's tables and texts, never both. The group and its names
 * are kept, so that the numbers can be written again without a new calculation. Whether a group is
 * kept decides if a rewrite does anything, and whether the line is hidden decides what is
 * exported.
 */
#include "GroupView.h"

#include "AnalysisTable.h"
#include "TextLine.h"
#include "calculation/ResultTexts.h"
#include "decision/DecisionSections.h"

#include <QTableWidget>
#include <QVBoxLayout>

GroupView::GroupView(QWidget* parent) : QWidget(parent)
{
    Results = MakeAnalysisTable(ResultHeads(), QStringLiteral("Результат группы"), this);
    Leader = new TextLine(this);
    // Starts without columns: its heads come with the texts of each group.
    Places = MakeAnalysisTable({}, QStringLiteral("Места группы и экспертов"), this);
    Agreement = new TextLine(this);
    Spreads = new TextLine(this);
    Line = new TextLine(this);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{Line, Results, Leader, Places, Agreement, Spreads})
        layout->addWidget(widget);
    layout->addStretch(1);
    ShowLine({});
}

void GroupView::ShowLine(const QString& line)
{
    // With no group kept, RewriteNumbers returns at once while a line is shown.
    group_.reset();
    Line->setText(line);
    Line->setVisible(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{Results, Leader, Places, Agreement, Spreads})
        widget->setVisible(false);
}

void GroupView::ShowSection(const TDecision& decision)
{
    if (decision.HasGroup)
        ShowGroup(decision.Group, decision.ExpertNames, decision.GradeNames);
    else
        ShowLine(decision.Line);
}

void GroupView::ShowGroup(const fuzzy::TGroupResult& group, const QStringList& names, const TTask::Row& gradeNames)
{
    const GroupSection::TTexts texts = GroupSection::Texts(group, names, gradeNames);
    // Decided before anything is stored, so a group that yields only a line is not kept.
    if (texts.OnlyLine)
        return ShowLine(texts.Line);
    group_ = group;
    names_ = names;
    gradeNames_ = gradeNames;
    Line->setVisible(false);
    // Reads the three members just set, and fills the widgets before they are shown.
    RewriteNumbers();
    for (QWidget* widget : std::initializer_list<QWidget*>{Results, Leader, Places, Agreement})
        widget->setVisible(true);
    Spreads->setVisible(!group.WidestSpreads.empty());
}

void GroupView::RewriteNumbers()
{
    if (!group_)
        return;
    const GroupSection::TTexts texts = GroupSection::Texts(*group_, names_, gradeNames_);
    // The first row of the texts is the heads, so 4 rows of text make 3 table rows, and text row 1
    // goes to table row 0.
    Results->setRowCount(int(texts.Results.size()) - 1);
    for (int row = 1; row < texts.Results.size(); ++row)
        SetTableRow(*Results, row - 1, texts.Results[row]);
    FitTableHeight(*Results);
    Leader->setText(texts.Leader);

    // The columns must exist before they are labelled: Qt labels only those there are.
    Places->setColumnCount(int(texts.Places.front().size()));
    Places->setHorizontalHeaderLabels(texts.Places.front());
    Places->setRowCount(int(texts.Places.size()) - 1);
    for (int row = 1; row < texts.Places.size(); ++row)
        SetTableRow(*Places, row - 1, texts.Places[row]);
    FitTableHeight(*Places);

    Agreement->setText(texts.Agreement);
    Spreads->setText(texts.Spreads);
}

QString GroupView::DataText() const
{
    // isHidden() tells what was set on the line itself. isVisible() would also be false whenever
    // the page is not on screen, and the export would then take the wrong branch.
    if (!Line->isHidden())
        return Line->text() + u'\n';
    QString text = TableText(*Results) + Leader->text() + u'\n' + TableText(*Places) + Agreement->text() + u'\n';
    if (!Spreads->isHidden())
        text += Spreads->text() + u'\n';
    return text;
}
