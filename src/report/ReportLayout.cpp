#include "ReportLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include <climits>

int ChartObjects::Add(QPicture picture, QSizeF recorded, QSizeF shown)
{
    charts_.push_back({std::move(picture), recorded, shown});
    return int(charts_.size()) - 1;
}

QSizeF ChartObjects::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    return charts_.at(std::size_t(format.intProperty(ChartIndex))).Shown;
}

void ChartObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format)
{
    // A picture sets clips of its own, which replace the page's: a chart
    // is drawn on its page alone. The layout moves a chart that would
    // run over a page to the next.
    if (painter->hasClipping() && !painter->clipBoundingRect().intersects(rect))
        return;
    const Chart& chart = charts_.at(std::size_t(format.intProperty(ChartIndex)));
    painter->save();
    painter->translate(rect.topLeft());
    // A picture is played at the device's resolution by itself.
    const double played = double(painter->device()->logicalDpiX()) / chart.Picture.logicalDpiX();
    painter->scale(rect.width() / (chart.Recorded.width() * played),
                   rect.height() / (chart.Recorded.height() * played));
    painter->drawPicture(0, 0, chart.Picture);
    painter->restore();
}

namespace {

// The page a point of the laid-out document lies on, from 0.
int PageOf(const QTextDocument& document, double y)
{
    return int(std::floor(y / document.pageSize().height()));
}

// The top of a line of a block, of its last where `line` is past it: a line
// that would cross the foot of a page is moved within its block onto the
// next one.
double LineTop(const QTextDocument& document, const QTextBlock& block, int line)
{
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout& lines = *block.layout();
    if (lines.lineCount() == 0)
        return rect.top();
    return rect.top() + lines.lineAt(std::min(line, lines.lineCount() - 1)).y();
}

// The block after `block` that holds something: past the empty block a
// table is inserted after.
QTextBlock NextShown(const QTextBlock& block)
{
    QTextBlock next = block.next();
    while (next.isValid() && next.length() <= 1 && !QTextCursor(next).currentTable())
        next = next.next();
    return next;
}

// The page of the last line that must share a page with a head: the first
// two lines of what follows it, a table's first row below its head (which is
// repeated on every page anyway) or a chart counting as both.
int KeptPage(const QTextDocument& document, const QTextBlock& head)
{
    QTextBlock next = NextShown(head);
    for (int lines = 0; next.isValid(); next = NextShown(next)) {
        if (QTextTable* table = QTextCursor(next).currentTable()) {
            const QTextTableCell cell = table->cellAt(std::min(table->rows() - 1, 1), 0);
            return PageOf(document, LineTop(document, cell.firstCursorPosition().block(), 0));
        }
        const bool chart = next.text() == QString(QChar::ObjectReplacementCharacter);
        lines += chart ? 2 : next.layout()->lineCount();
        if (lines >= 2)
            return PageOf(document, LineTop(document, next, chart ? 0 : 1 - (lines - next.layout()->lineCount())));
    }
    return PageOf(document, LineTop(document, head, 0));
}

} // namespace

// A heading or a caption whose first lines of what follows went onto the
// next page, or which itself runs over the foot of its page, begins the
// next page, unless it begins its own page already: none is left alone at
// the foot of a page. In order, as each move moves the rest.
void KeepHeadsWithNext(QTextDocument& document, const std::vector<int>& heads)
{
    // Margins are in pixels of the screen; the layout scales them.
    const double pixel = document.documentLayout()->paintDevice()->logicalDpiY() / ScreenDpi;
    const double height = document.pageSize().height();
    for (const int position : heads) {
        // Laid out to its end first: Qt lays out lazily, and a change made
        // while it is still at it leaves some blocks after a table unlaid,
        // and undrawn.
        document.pageCount();
        const QTextBlock head = document.findBlock(position);
        const QTextBlock before = head.previous();
        if (!before.isValid() || head.layout()->lineCount() == 0)
            continue;
        const double top = LineTop(document, head, 0);
        const int page = PageOf(document, top);
        const bool alone = KeptPage(document, head) != page ||
                           PageOf(document, top + head.layout()->lineAt(0).height() - 1) != page;
        if (!alone || PageOf(document, LineTop(document, before, INT_MAX)) != page)
            continue;
        // Moved down by its top margin rather than by a page break: after a
        // table ending near the foot of a page Qt 6.4 lays the next line
        // over the foot, and a page break there leaves a blank page.
        QTextBlockFormat format = head.blockFormat();
        format.setTopMargin(format.topMargin() + ((page + 1) * height - top) / pixel);
        QTextCursor(head).setBlockFormat(format);
    }
}
