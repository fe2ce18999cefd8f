#include "Report.h"

#include "ReportContent.h"
#include "ReportLayout.h"
#include "base/FileReasons.h"
#include "base/SaveWhole.h"
#include "fuzzy/Errors.h"
#include "platform/ReportFont.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

void RenderReport(const TReportSource& source, QPagedPaintDevice& device)
{
    RefuseWithoutReport(source);
    QPainter painter(&device);
    if (!painter.isActive())
        throw fuzzy::Exception("the page cannot be drawn");
    const double pixel = device.logicalDpiY() / ScreenDpi;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    QFont font(ReportFontFamily());
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    const QFontMetricsF metrics(font, &device);
    const double footer = 2 * metrics.height();
    const QSizeF page(device.width(), device.height() - footer);
    document.setPageSize(page);
    ChartObjects charts;
    document.documentLayout()->registerHandler(ChartObject, &charts);
    // Laid out once, when it is whole: laid out as it grows, each cell put
    // into a table lays the whole table out again, which for the group's
    // tables of many experts took seconds.
    document.setLayoutEnabled(false);
    ReportText text(document, charts, pixel);
    WriteReportText(text, source);
    document.setLayoutEnabled(true);
    KeepHeadsWithNext(document, text.Heads());

    const int pages = document.pageCount();
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            device.newPage();
        painter.save();
        painter.translate(0, -(number - 1) * page.height());
        const QRectF shown(0, (number - 1) * page.height(), page.width(), page.height());
        painter.setClipRect(shown);
        // What begins at the top of the next page is left out rather than
        // drawn here and clipped away: it would be in the page's text.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown.adjusted(0, 0, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(font);
        painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Страница %1 из %2").arg(number).arg(pages));
    }
}

QString AttachedTaskName(const QString& taskName)
{
    const QString name = QFileInfo(taskName).completeBaseName();
    const bool plain = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    return (plain ? name : QStringLiteral("task")) + QStringLiteral(".") + QString::fromLatin1(TaskSuffix);
}

QByteArray ReportPdf(const TReportSource& source)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(ReportTitle() + QStringLiteral(" — ") + source.TaskName);
        writer.setCreator(ReportCreator());
        writer.addFileAttachment(AttachedTaskName(source.TaskName), source.TaskFile,
                                 QStringLiteral("application/x-quorvane-task"));
        RenderReport(source, writer);
    }
    return pdf.data();
}

void WriteReportPdf(const TReportSource& source, const QString& path)
{
    // Made whole in memory first: the PDF writer says nothing of a write
    // that fails.
    if (const QString why = SaveWhole(path, ReportPdf(source)); !why.isEmpty())
        throw fuzzy::Exception(
            QStringLiteral("Не удалось сохранить отчет в %1: %2").arg(QuotedPath(path), why).toStdString());
}
