#pragma once

#include "base/QtNumberText.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/controls/TButton.h"
#include "components/controls/TLabeledEdit.h"
#include "components/controls/TUpDown.h"
#include "components/dialogs/ErrorBox.h"
#include "components/grid/TStringGrid.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/Unit1.h"
#include "support/CurvePoints.h"
#include "support/OpenForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <memory>

// Takes the error boxes the window would show, so that no test waits for a
// person; the box is built as for the user and read instead of run.
class ErrorBoxes {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ErrorBoxes()
    {
        SetErrorBoxRunner([this](QMessageBox& box) {
            shown.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
        });
    }
    ~ErrorBoxes() { SetErrorBoxRunner({}); }
    ErrorBoxes(const ErrorBoxes&) = delete;
    ErrorBoxes& operator=(const ErrorBoxes&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : shown)
            texts.append(box.text);
        return texts;
    }

    QList<Box> shown;
};

// The grades' bounds typed into the scale table and their count into its
// edit, then "График->", which writes their middles.
inline void TypeScaleAndDraw(TForm1& form, const QStringList& bounds)
{
    form.LabeledEdit1->setText(QString::number(bounds.size() / 2));
    for (int k = 1; k <= bounds.size() / 2; ++k) {
        form.StringGrid2->SetCells(1, k, bounds[2 * k - 2]);
        form.StringGrid2->SetCells(2, k, bounds[2 * k - 1]);
    }
    form.Button1->click();
}

// Grades [0, 1] and [1, 2], middles written; importance 2 1; alternatives
// A1 = 1 2 and A2 = 2 1: both commands go through.
inline void TypeTwoGradeTask(TForm1& form)
{
    const char* const scale[][2] = {{"0", "1"}, {"1", "2"}};
    for (int k = 1; k <= 2; ++k)
        for (int col = 1; col <= 2; ++col)
            form.StringGrid2->SetCells(col, k, scale[k - 1][col - 1]);
    form.Button1->click();
    const char* const reference[][2] = {{"2", "1"}, {"1", "2"}, {"2", "1"}};
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 2; ++col)
            form.StringGrid1->SetCells(col, row, reference[row - 1][col - 1]);
}

// What the chart's "Копировать данные" puts on the clipboard.
inline QString CopiedChartData(TChart& chart)
{
    QGuiApplication::clipboard()->clear();
    const auto menu = chart.MakeContextMenu();
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Копировать данные"))
            action->trigger();
    return QGuiApplication::clipboard()->text();
}
