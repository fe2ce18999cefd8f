#include "OpenForm.h"

#include "components/grid/TStringGrid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtGlobal>

std::unique_ptr<TForm1> OpenForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    // Without sleeping between the rounds, so that a benchmark's first click
    // finds the process as the window's start-up left it.
    const QDeadlineTimer deadline(5000);
    while (form->StringGrid2->Cells(1, 0) != QStringLiteral("От")) {
        if (deadline.hasExpired())
            qFatal("FormActivate did not run after the window was shown");
        QCoreApplication::processEvents();
    }
    return form;
}
