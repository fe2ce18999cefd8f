#include "TaskReport.h"

#include "base/QtNumberText.h"
#include "calculation/Commands.h"
#include "components/chart/TChart.h"
#include "components/dialogs/ErrorBox.h"
#include "task/TaskCells.h"
#include "task/TaskModel.h"

#include <QFileInfo>

#include <utility>

namespace {

int CountIn(const QString& text)
{
    return QtNumberText::ToInteger(text);
}

// The texts the window shows once it has opened the file: its own scale
// command run where the file has no middle column, the curves only where it
// has. Its failure leaves the middles written up to there.
void ShowAsOpened(TaskModel& model)
{
    const bool keptMiddles = model.MiddleColumn();
    if (!keptMiddles)
        for (int k = 1; k <= TaskModel::Most; ++k)
            model.SetText(TTextPlace::Scale(k, 3), {});
    // Shown before the scale is read, also where the reading fails.
    model.SetMiddleColumn(true);
    const TTask task = model.ToTask();
    RunHandler([&] {
        ReadScale(TScaleCells(task), {.Grades = [&task] { return CountIn(task.Grades); },
                                      .Middle =
                                          [&](int k, const QString& middle) {
                                              if (!keptMiddles)
                                                  model.SetText(TTextPlace::Scale(k, 3), middle);
                                          },
                                      // The report draws the scale anew.
                                      .Curve = [](int, const fuzzy::TCurve& curve) { curve.RaiseFailure(); }});
    });
}

} // namespace

TaskReport::TaskReport(const QString& path) : name_(QFileInfo(path).fileName())
{
    TTask file;
    RunHandler([&] {
        file = ReadTaskFile(path);
        opened_ = true;
    });
    if (!opened_)
        return;
    TaskModel model;
    model.Load(file);
    // Opening runs "Расчет" only once the scale was drawn, and the click
    // after it reads the same texts again: once is what both leave behind.
    ShowAsOpened(model);
    task_ = model.ToTask();
    analysis_.Calculated(task_);
    const TScaleCells scale(task_);
    const TReferenceCells reference(task_.Expert(task_.Shown), task_.GradeNames);
    TChart& chart = charts_.Result();
    TErrorSteps steps;
    steps.BeforeBox = [this](const std::exception*, const QString& message) { calculation_.Fail(message); };
    RunHandler(
        [&] {
            Calculate(
                calculation_, reference, scale,
                {.Alternatives = [this] { return CountIn(task_.Alternatives); },
                 .Criteria = [this] { return CountIn(task_.Criteria); },
                 .Curve = [&chart](int i, fuzzy::TCurve curve) { DrawCurve(chart.Series(i), std::move(curve)); }});
        },
        steps);
}

TReportSource TaskReport::Source(const QDateTime& made)
{
    return {.TaskName = name_,
            .Made = made,
            .Task = task_,
            .TaskFile = TaskToJson(task_),
            .Calculation = &calculation_,
            .Analysis = &analysis_,
            .ScaleChart = &charts_.Scale(),
            .ResultChart = &charts_.Result()};
}
