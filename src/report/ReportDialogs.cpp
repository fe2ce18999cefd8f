/*
 * Runs the save dialog and the print preview for a report. Both check for a refusal before a
 * dialog opens, inside RunHandler, then hand the source to WriteReportPdf or RenderReport. The
 * preview goes through a replaceable runner, whose default blocks in exec().
 */
#include "Report.h"

#include "ReportContent.h"
#include "components/dialogs/DialogSeam.h"
#include "components/dialogs/ErrorBox.h"
#include "components/dialogs/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

using PrintPreviewSeam = TDialogSeam<void, QPrintPreviewDialog>;

} // namespace

void SaveReportAs(const TReportSource& source, QWidget* parent)
{
    RunHandler([&] {
        RefuseWithoutReport(source);
        QFileDialog dialog(parent, QStringLiteral("Сохранить отчет"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        StartInDialogFolder(dialog);
        dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        // Only the last suffix is dropped: "a.b.quorvane" is offered as "a.b.pdf".
        const QString name = source.TaskName == QStringLiteral("Без имени")
                                 ? QStringLiteral("отчет")
                                 : QFileInfo(source.TaskName).completeBaseName();
        dialog.selectFile(name + QStringLiteral(".pdf"));
        const QString path = RunFileDialog(dialog);
        if (!path.isEmpty())
            WriteReportPdf(source, path);
    });
}

void SetPrintPreviewRunner(PrintPreviewRunner runner)
{
    PrintPreviewSeam::Set(std::move(runner));
}

void PrintReport(const TReportSource& source, QWidget* parent)
{
    RunHandler([&] {
        RefuseWithoutReport(source);
        QPrinter printer;
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        printer.setDocName(ReportTitle());
        QPrintPreviewDialog preview(&printer, parent);
        // Qt emits this while the preview runs, possibly several times, and exceptions must not
        // pass through its signal code, so each rendering has its own RunHandler. The captured
        // source outlives the preview, which is local to this call.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&source](QPrinter* shown) { RunHandler([&] { RenderReport(source, *shown); }); });
        PrintPreviewSeam::Run(preview, [](QPrintPreviewDialog& shown) { shown.exec(); });
    });
}
