#include "TaskBinding.h"

#include "task/GradeNames.h"

#include "base/QtNumberText.h"
#include "components/controls/TUpDown.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/Errors.h"
#include "task/TaskModel.h"

#include <QAbstractItemModel>
#include <QLineEdit>

#include <optional>

namespace {

constexpr int Most = TaskModel::Most;
// The count each spin starts with, and the size its table starts with.
constexpr int StartCount = 2;
// The scale table's columns, its head column included, without and with
// "Середина".
constexpr int ScaleCols = TaskModel::ScaleColumns;
constexpr int ScaleColsWithMiddle = TaskModel::ScaleColumns + 1;

// A count the spins could have set: a whole number within their limits.
std::optional<int> SpinCount(const QString& text, const TUpDown& spin)
{
    try {
        const int count = QtNumberText::ToInteger(text);
        if (count >= spin.Min() && count <= spin.Max())
            return count;
    } catch (const fuzzy::EConvertError&) {
    }
    return std::nullopt;
}

// The reference table's cell of an expert's text: the importance in row 1,
// alternative i in row i + 1.
TTextPlace ReferencePlace(int expert, int col, int row)
{
    return row == 1 ? TTextPlace::Importance(expert, col) : TTextPlace::Rating(expert, row - 1, col);
}

} // namespace

bool TaskBinding::ReferenceTexts::Holds(int col, int row) const
{
    return col >= 1 && col <= Most && row >= 1 && row <= Most + 1;
}

QString TaskBinding::ReferenceTexts::Text(int col, int row) const
{
    return model_.Text(ReferencePlace(model_.Shown(), col, row));
}

void TaskBinding::ReferenceTexts::SetText(int col, int row, const QString& text)
{
    model_.SetText(ReferencePlace(model_.Shown(), col, row), text);
}

QString TaskBinding::ReferenceTexts::Hint(int col, int row) const
{
    return NamedGradeHint(Text(col, row), model_.GradeNames());
}

bool TaskBinding::ScaleTexts::Holds(int col, int row) const
{
    return col >= 1 && col <= TaskModel::ScaleColumns && row >= 1 && row <= Most;
}

QString TaskBinding::ScaleTexts::Text(int col, int row) const
{
    return model_.Text(TTextPlace::Scale(row, col));
}

void TaskBinding::ScaleTexts::SetText(int col, int row, const QString& text)
{
    model_.SetText(TTextPlace::Scale(row, col), text);
}

TaskBinding::TaskBinding(TaskModel& model, TStringGrid& reference, TStringGrid& scale, const TCounts& counts,
                         QObject* parent)
    : QObject(parent), model_(model), reference_(reference), scale_(scale), counts_(counts),
      referenceTexts_(model), scaleTexts_(model)
{
    const std::pair<QLineEdit*, TTextPlace> edits[] = {{counts_.Grades, TTextPlace::Grades()},
                                                       {counts_.Alternatives, TTextPlace::Alternatives()},
                                                       {counts_.Criteria, TTextPlace::Criteria()}};
    for (const auto& [edit, place] : edits) {
        model_.SetText(place, edit->text());
        // Every change, typed, stepped by a spin or set, so that the model
        // and the edit always agree.
        connect(edit, &QLineEdit::textChanged, this,
                [this, place = place](const QString& text) { model_.SetText(place, text); });
    }
    model_.SetMiddleColumn(scale_.ColCount() > ScaleCols);
    // "График->" shows the middle column by sizing the table.
    const auto followColumns = [this] { model_.SetMiddleColumn(scale_.ColCount() > ScaleCols); };
    connect(scale_.model(), &QAbstractItemModel::columnsInserted, this, followColumns);
    connect(scale_.model(), &QAbstractItemModel::columnsRemoved, this, followColumns);

    connect(&model_, &TaskModel::TextChanged, this, [this](const TTextPlace& place) {
        switch (place.Kind) {
        case TTextKind::Grades:
        case TTextKind::Alternatives:
        case TTextKind::Criteria:
            ShowCounts(false);
            break;
        case TTextKind::Scale:
            scale_.CellChanged(place.Column, place.Row);
            break;
        case TTextKind::Importance:
            if (place.Expert == model_.Shown())
                reference_.CellChanged(place.Column, 1);
            break;
        case TTextKind::Rating:
            if (place.Expert == model_.Shown())
                reference_.CellChanged(place.Column, place.Row + 1);
            break;
        case TTextKind::GradeName:
            // The cells' tooltips name the grades.
            ShowReference();
            break;
        case TTextKind::Name:
        case TTextKind::Weight:
            break;
        }
    });
    connect(&model_, &TaskModel::ShownChanged, this, &TaskBinding::ShowReference);
    connect(&model_, &TaskModel::MiddleColumnChanged, this, &TaskBinding::ShowMiddleColumn);
    connect(&model_, &TaskModel::Reset, this, [this] {
        ShowCounts(true);
        ShowMiddleColumn();
        ShowScale();
        ShowReference();
    });
    reference_.SetCellTexts(&referenceTexts_);
    scale_.SetCellTexts(&scaleTexts_);
}

void TaskBinding::ShowReference()
{
    for (int row = 1; row <= Most + 1; ++row)
        for (int col = 1; col <= Most; ++col)
            reference_.CellChanged(col, row);
}

void TaskBinding::ShowScale()
{
    for (int row = 1; row <= Most; ++row)
        for (int col = 1; col <= TaskModel::ScaleColumns; ++col)
            scale_.CellChanged(col, row);
}

void TaskBinding::ShowCounts(bool loaded)
{
    const std::pair<QLineEdit*, TTextPlace> edits[] = {{counts_.Grades, TTextPlace::Grades()},
                                                       {counts_.Alternatives, TTextPlace::Alternatives()},
                                                       {counts_.Criteria, TTextPlace::Criteria()}};
    // Setting puts the cursor at the end and forgets the edit's undo, as an
    // opened task does to every edit; a single change, which may be of a
    // key typed into this very edit, sets only where it differs.
    for (const auto& [edit, place] : edits)
        if (const QString text = model_.Text(place); loaded || edit->text() != text)
            edit->setText(text);
}

void TaskBinding::ShowMiddleColumn()
{
    const int cols = model_.MiddleColumn() ? ScaleColsWithMiddle : ScaleCols;
    if (scale_.ColCount() != cols)
        scale_.SetColCount(cols);
}

void TaskBinding::SizeToCounts()
{
    const int grades = SpinCount(model_.Text(TTextPlace::Grades()), *counts_.GradesSpin).value_or(StartCount);
    const int alternatives =
        SpinCount(model_.Text(TTextPlace::Alternatives()), *counts_.AlternativesSpin).value_or(StartCount);
    const int criteria =
        SpinCount(model_.Text(TTextPlace::Criteria()), *counts_.CriteriaSpin).value_or(StartCount);
    counts_.GradesSpin->SetPosition(grades);
    counts_.AlternativesSpin->SetPosition(alternatives);
    counts_.CriteriaSpin->SetPosition(criteria);
    scale_.SetRowCount(grades + 1);
    reference_.SetRowCount(alternatives + 2);
    reference_.SetColCount(criteria + 1);
}
