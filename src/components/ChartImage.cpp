/*
 * Renders a chart at its current widget size, to the clipboard or to a file. SaveChartImageAs only
 * picks the path; SaveChartImage then chooses the format from the name's suffix, not from the
 * dialog's filter.
 */
#include "ChartImage.h"

#include "FileDialog.h"
#include "fuzzy/Errors.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <qcustomplot.h>

void CopyChartImage(QCustomPlot& chart)
{
    // A 400 by 300 chart at a pixel ratio of 2 gives an 800 by 600 image.
    const QPixmap image = chart.toPixmap(chart.width(), chart.height(), chart.devicePixelRatioF());
    QGuiApplication::clipboard()->setImage(image.toImage());
}

void SaveChartImageAs(QCustomPlot& chart, const QString& name)
{
    QFileDialog dialog(&chart, QStringLiteral("Сохранить изображение"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString png = QStringLiteral("PNG (*.png)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    dialog.setNameFilters({png, pdf});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(name + QStringLiteral(".png"));
    // Keeps the suffix added to a bare name in step with the filter, so "plot" typed under PDF is
    // saved as PDF.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    const QString path = RunFileDialog(dialog);
    if (!path.isEmpty())
        SaveChartImage(chart, path);
}

void SaveChartImage(QCustomPlot& chart, const QString& path)
{
    // Only the last suffix counts, in either case: "a.b.PDF" gives a PDF, "a.pdf.x" a PNG.
    const bool saved = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                           ? chart.savePdf(path, chart.width(), chart.height())
                           : chart.savePng(path, chart.width(), chart.height(), chart.devicePixelRatioF());
    if (!saved)
        throw fuzzy::Exception("Cannot write the image to '" + path.toStdString() + "'");
}
