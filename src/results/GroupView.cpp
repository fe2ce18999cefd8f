#include "GroupView.h"

#include "AnalysisTable.h"
#include "AnalysisTexts.h"
#include "TextLine.h"
#include "base/ControlCharacters.h"
#include "base/QtNumberText.h"
#include "calculation/ResultTexts.h"
#include "components/dialogs/ErrorBox.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Coefficient(const std::optional<fuzzy::TCoefficient>& coefficient, const QString& none)
{
    return coefficient ? QString::fromStdString(fuzzy::TwoDecimalsText(*coefficient)) : none;
}

} // namespace

QString SpreadText(const fuzzy::TCellSpread& spread)
{
    const QString cell = spread.Alternative == 0
                             ? QStringLiteral("Важность C%1").arg(spread.Criterion)
                             : QStringLiteral("A%1 · C%2").arg(spread.Alternative).arg(spread.Criterion);
    return QStringLiteral("%1: %2–%3").arg(cell).arg(spread.Least).arg(spread.Most);
}

GroupView::GroupView(QWidget* parent) : QWidget(parent)
{
    Results = MakeAnalysisTable(ResultHeads(), QStringLiteral("Результат группы"), this);
    Leader = new TextLine(this);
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
    group_.reset();
    Line->setText(line);
    Line->setVisible(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{Results, Leader, Places, Agreement, Spreads})
        widget->setVisible(false);
}

void GroupView::ShowGroup(const fuzzy::TGroupResult& group, const QStringList& names)
{
    // As a box would say it, as the other tabs' lines do.
    if (!group.Computed())
        return ShowLine(BoxMessage(QString::fromStdString(group.Failure)));
    group_ = group;
    names_ = names;
    Line->setVisible(false);
    RewriteNumbers();
    for (QWidget* widget : std::initializer_list<QWidget*>{Results, Leader, Places, Agreement})
        widget->setVisible(true);
    Spreads->setVisible(!group.WidestSpreads.empty());
}

void GroupView::RewriteNumbers()
{
    if (!group_)
        return;
    const fuzzy::TGroupResult& group = *group_;
    using QtNumberText::FromReal;
    const int count = int(group.Triangles.size());
    Results->setRowCount(count);
    fuzzy::TAlternativeSet leader = 0;
    for (int i = 0; i < count; ++i) {
        const fuzzy::TGrade& triangle = group.Triangles[std::size_t(i)];
        const int place = group.Places[std::size_t(i)];
        SetTableRow(*Results, i,
                    {QStringLiteral("A%1").arg(i + 1), FromReal(triangle.From), FromReal(triangle.Middle),
                     FromReal(triangle.To), FromReal(group.Centres[std::size_t(i)]), QString::number(place)});
        if (place == 1)
            leader |= fuzzy::TAlternativeSet(1) << i;
    }
    FitTableHeight(*Results);
    Leader->setText(AnalysisTexts::LeaderLine(leader));

    QStringList heads{QStringLiteral("Альтернатива"), QStringLiteral("Группа")};
    for (const QString& name : names_)
        heads << WithVisibleControls(name);
    Places->setColumnCount(int(heads.size()));
    Places->setHorizontalHeaderLabels(heads);
    Places->setRowCount(count + 1);
    for (int i = 0; i < count; ++i) {
        QStringList row{QStringLiteral("A%1").arg(i + 1), QString::number(group.Places[std::size_t(i)])};
        for (const fuzzy::TExpertOutcome& expert : group.Experts)
            row << (expert.Counted ? QString::number(expert.Places[std::size_t(i)]) : QStringLiteral("—"));
        SetTableRow(*Places, i, row);
    }
    QStringList correlations{QStringLiteral("ρ с группой"), QString()};
    for (const fuzzy::TExpertOutcome& expert : group.Experts)
        correlations << (expert.Counted ? Coefficient(expert.Correlation, QStringLiteral("—"))
                                        : QStringLiteral("—"));
    SetTableRow(*Places, count, correlations);
    FitTableHeight(*Places);

    Agreement->setText(QStringLiteral("Согласованность экспертов (W Кендалла): %1.")
                           .arg(Coefficient(group.Concordance, QStringLiteral("не определена"))));
    QStringList spreads;
    for (const fuzzy::TCellSpread& spread : group.WidestSpreads)
        spreads << SpreadText(spread);
    Spreads->setText(QStringLiteral("Сильнее всего расходятся оценки: ") + spreads.join(QStringLiteral("; ")) +
                     u'.');
}

QString GroupView::DataText() const
{
    if (!Line->isHidden())
        return Line->text() + u'\n';
    QString text = TableText(*Results) + Leader->text() + u'\n' + TableText(*Places) + Agreement->text() + u'\n';
    if (!Spreads->isHidden())
        text += Spreads->text() + u'\n';
    return text;
}
