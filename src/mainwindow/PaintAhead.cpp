#include "PaintAhead.h"

#include <QGlyphRun>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTextLayout>

void PaintAhead(const QTableView& table, const QStringList& texts)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setPalette(table.horizontalScrollBar()->palette());
    bar.setRange(0, 1);
    // Four times the size of the table's: Qt splits a fill among threads it
    // starts as it needs them, and the larger fills start more of them (5 to
    // 7 here against 3 or 4), so that a command seldom has to.
    bar.resize(4 * table.viewport()->width(), 4 * bar.sizeHint().height());
    QImage barImage(bar.size(), QImage::Format_ARGB32_Premultiplied);
    barImage.fill(Qt::transparent);
    bar.render(&barImage);

    // Qt rounds where a glyph starts within a pixel to one of at most 12
    // steps (4 with FreeType) and draws each apart: a text's glyphs laid out
    // once and drawn from each twelfth of a pixel give every glyph each step.
    constexpr int Steps = 12;
    QImage image(256, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QList<QFont> fonts{table.font()};
    if (table.horizontalHeader()->font() != fonts.front())
        fonts.append(table.horizontalHeader()->font());
    for (const QFont& font : fonts)
        for (const QString& text : texts) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            for (int step = 0; step < Steps; ++step)
                for (const QGlyphRun& run : runs)
                    painter.drawGlyphRun(QPointF(1 + double(step) / Steps, 0), run);
        }
}
