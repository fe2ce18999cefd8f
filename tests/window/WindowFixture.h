#pragma once

#include "ErrorBox.h"
#include "Unit1.h"
#include "components/QtNumberText.h"
#include "components/TButton.h"
#include "components/TChart.h"
#include "components/TLabeledEdit.h"
#include "components/TLineSeries.h"
#include "components/TStringGrid.h"
#include "components/TUpDown.h"
#include "support/CurvePoints.h"
#include "fuzzy/NumberText.h"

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

// The main window as the user first sees it: shown, activated, heads written.
inline std::unique_ptr<TForm1> OpenForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitFor([&] { return form->StringGrid2->Cells(1, 0) == QStringLiteral("От"); }))
        qFatal("FormActivate did not run after the window was shown");
    return form;
}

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
