#pragma once

#include "base/ControlCharacters.h"
#include "components/chart/ChartPicture.h"
#include "components/chart/QCustomPlotHeaders.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QObject>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

// How the report's text is laid out on pages: headings, paragraphs, tables
// and charts, and no heading left alone at the foot of a page.

// Pixels per inch of the screen the window is drawn for.
inline constexpr double ScreenDpi = 96;
// The most a chart is enlarged from its size in the window.
inline constexpr double ChartEnlargement = 1.5;
// The least size a wide table is set in, in points.
inline constexpr double SmallestTableSize = 5;
// Pixels of the screen a table cell has around its text.
inline constexpr double CellPadding = 3;
inline constexpr int ChartObject = QTextFormat::UserObject + 1;
inline constexpr int ChartIndex = QTextFormat::UserProperty + 1;

// The charts of one report, each drawn where the text holds its object.
class ChartObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    int Add(QPicture picture, QSizeF recorded, QSizeF shown);
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override;

private:
    struct Chart {
        QPicture Picture;
        QSizeF Recorded;
        QSizeF Shown;
    };
    std::vector<Chart> charts_;
};

// Builds the report's text: headings, paragraphs, tables whose first row is
// their head, repeated on every page they run over, and charts.
class ReportText {
public:
    ReportText(QTextDocument& document, ChartObjects& charts, double pixel)
        : document_(document), charts_(charts), pixel_(pixel), cursor_(&document)
    {
    }

    void Title(const QString& text)
    {
        QTextCharFormat format;
        format.setFontPointSize(16);
        format.setFontWeight(QFont::Bold);
        Block(text, format, 0);
    }

    void Heading(const QString& text)
    {
        QTextCharFormat format;
        format.setFontPointSize(12);
        format.setFontWeight(QFont::Bold);
        Block(text, format, 12);
        heads_.push_back(cursor_.block().position());
    }

    void Paragraph(const QString& text) { Block(text, {}, 4); }

    // A paragraph that heads what follows it, kept on its page as a heading
    // is.
    void Caption(const QString& text)
    {
        Paragraph(text);
        heads_.push_back(cursor_.block().position());
    }

    // Where the headings and captions begin, in order.
    const std::vector<int>& Heads() const { return heads_; }

    // The text's width in pixels of the screen.
    double Width() const { return document_.pageSize().width() / pixel_; }

    void Table(QList<QStringList> rows)
    {
        if (rows.isEmpty())
            return;
        // Cells and names as the window shows them: a line break would part
        // a head over two rows.
        for (QStringList& row : rows)
            for (QString& text : row)
                text = WithVisibleControls(text);
        int columns = 0;
        for (const QStringList& row : rows)
            columns = std::max(columns, int(row.size()));
        NextBlock(6);
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        // Lengths of formats are in pixels of the screen; the layout scales
        // them to the device.
        format.setCellPadding(CellPadding);
        format.setCellSpacing(0);
        format.setBorder(0.75);
        format.setBorderBrush(Qt::darkGray);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        QTextTable* table = cursor_.insertTable(int(rows.size()), columns, format);
        // A number is never broken: a table too wide for the page is set
        // smaller instead, as small as it takes to fit.
        QTextCharFormat cell;
        const double size = document_.defaultFont().pointSizeF();
        // A little short of the page: Qt's table wraps cells once its
        // columns need all of it.
        const double fitting = size * 0.95 * document_.pageSize().width() / NaturalWidth(rows, columns);
        if (fitting < size)
            cell.setFontPointSize(std::max(SmallestTableSize, std::floor(fitting * 4) / 4));
        QTextCharFormat head = cell;
        head.setFontWeight(QFont::Bold);
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < rows[row].size(); ++col) {
                QTextCursor at = table->cellAt(row, col).firstCursorPosition();
                at.insertText(rows[row][col], row == 0 ? head : cell);
            }
        cursor_.movePosition(QTextCursor::End);
    }

    // Lines of cells parted by tabs, the first the head.
    void TabbedTable(const QString& text)
    {
        QList<QStringList> rows;
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            rows << line.split(u'\t');
        Table(rows);
    }

    void Chart(QCustomPlot& chart)
    {
        const QSizeF recorded = chart.size();
        const double width = document_.pageSize().width();
        const double enlarged = std::min(ChartEnlargement * pixel_, width / recorded.width());
        QTextCharFormat format;
        format.setObjectType(ChartObject);
        format.setProperty(ChartIndex, charts_.Add(ChartPicture(chart), recorded, recorded * enlarged));
        NextBlock(6);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }

private:
    // The width a table takes with every cell on one line, bold heads and
    // padding included, in device pixels.
    double NaturalWidth(const QList<QStringList>& rows, int columns) const
    {
        QFont bold = document_.defaultFont();
        bold.setBold(true);
        const QFontMetricsF body(document_.defaultFont(), document_.documentLayout()->paintDevice());
        const QFontMetricsF head(bold, document_.documentLayout()->paintDevice());
        std::vector<double> widths(std::size_t(columns), 0);
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < rows[row].size(); ++col)
                widths[std::size_t(col)] =
                    std::max(widths[std::size_t(col)], (row == 0 ? head : body).horizontalAdvance(rows[row][col]));
        double width = 0;
        for (const double column : widths)
            width += column + 2 * (CellPadding + 1) * pixel_;
        return width;
    }

    void Block(const QString& text, const QTextCharFormat& format, double spaceBefore)
    {
        NextBlock(spaceBefore);
        cursor_.insertText(WithVisibleControls(text), format);
    }

    void NextBlock(double spaceBefore)
    {
        QTextBlockFormat block;
        block.setTopMargin(spaceBefore);
        if (first_) {
            cursor_.setBlockFormat(block);
            first_ = false;
        } else {
            cursor_.insertBlock(block, QTextCharFormat());
        }
    }

    QTextDocument& document_;
    ChartObjects& charts_;
    // Device pixels per pixel of the screen the window is drawn for.
    double pixel_;
    QTextCursor cursor_;
    bool first_ = true;
    std::vector<int> heads_;
};

// A heading or a caption whose first lines of what follows went onto the
// next page, or which itself runs over the foot of its page, begins the
// next page, unless it begins its own page already: none is left alone at
// the foot of a page. In order, as each move moves the rest.
void KeepHeadsWithNext(QTextDocument& document, const std::vector<int>& heads);
