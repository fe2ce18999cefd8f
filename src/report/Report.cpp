#include "Report.h"

#include "base/ControlCharacters.h"
#include "base/FileReasons.h"
#include "base/QtNumberText.h"
#include "base/SaveWhole.h"
#include "calculation/Calculation.h"
#include "calculation/ResultTexts.h"
#include "components/chart/ChartPicture.h"
#include "components/chart/TChart.h"
#include "components/chart/TLineSeries.h"
#include "components/dialogs/DialogSeam.h"
#include "components/dialogs/ErrorBox.h"
#include "components/dialogs/FileDialog.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "platform/ReportFont.h"
#include "results/AnalysisTable.h"
#include "results/AnalysisTexts.h"
#include "results/ContributionsChart.h"
#include "results/GroupView.h"
#include "results/ResultsAnalysis.h"
#include "results/ResultsLine.h"
#include "results/StabilityView.h"
#include "results/TextLine.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

using PrintPreviewSeam = TDialogSeam<void, QPrintPreviewDialog>;

const QString ReportTitle = QStringLiteral("Отчет о многокритериальном выборе");
const QString Creator = QStringLiteral("Quorvane " QUORVANE_VERSION);
constexpr double ScreenDpi = 96;
// The most a chart is enlarged from its size in the window.
constexpr double ChartEnlargement = 1.5;
// The least size a wide table is set in, in points.
constexpr double SmallestTableSize = 5;
// Pixels of the screen a table cell has around its text.
constexpr double CellPadding = 3;
constexpr int ChartObject = QTextFormat::UserObject + 1;
constexpr int ChartIndex = QTextFormat::UserProperty + 1;

// The charts of one report, each drawn where the text holds its object.
class ChartObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    int Add(QPicture picture, QSizeF recorded, QSizeF shown)
    {
        charts_.push_back({std::move(picture), recorded, shown});
        return int(charts_.size()) - 1;
    }

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return charts_.at(std::size_t(format.intProperty(ChartIndex))).Shown;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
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

private:
    struct Chart {
        QPicture Picture;
        QSizeF Recorded;
        QSizeF Shown;
    };
    std::vector<Chart> charts_;
};

// The grade count, or a count of alternatives or criteria, where it reads
// as a whole number the tables have rows or columns for.
std::optional<int> CountOf(const QString& text)
{
    try {
        const int count = QtNumberText::ToInteger(text);
        if (count >= 1 && count <= TTask::Most)
            return count;
    } catch (const fuzzy::Exception&) {
    }
    return std::nullopt;
}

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

// The grades the report shows: those of the count, else those the cells of
// the counted criteria and alternatives name.
std::vector<int> ShownGrades(const TTask& task)
{
    std::vector<int> grades;
    if (const auto count = CountOf(task.Grades)) {
        for (int grade = 1; grade <= *count; ++grade)
            grades.push_back(grade);
        return grades;
    }
    const int criteria = CountOf(task.Criteria).value_or(TTask::Most);
    const int alternatives = CountOf(task.Alternatives).value_or(TTask::Most);
    std::set<int> named;
    const auto name = [&](const QString& text) {
        if (const auto grade = CountOf(text))
            named.insert(*grade);
    };
    for (int k = 0; k < criteria; ++k) {
        name(task.Importance[std::size_t(k)]);
        for (int i = 0; i < alternatives; ++i)
            name(task.Ratings[std::size_t(i)][std::size_t(k)]);
    }
    return {named.begin(), named.end()};
}

// The scale chart's curves as "График->" draws them from the scale's texts:
// grades 1 ... 5 of the count, up to one whose texts do not read.
void DrawScaleCurves(TChart& chart, const TTask& task)
{
    for (int i = 0; i < chart.SeriesCount(); ++i)
        chart.Series(i).Clear();
    const int count = CountOf(task.Grades).value_or(0);
    try {
        for (int k = 1; k <= std::min(count, 5) && k < chart.SeriesCount(); ++k) {
            const auto& scale = task.Scale[std::size_t(k - 1)];
            const fuzzy::TGrade grade =
                fuzzy::ScaleGrade(QtNumberText::ToReal(scale[0]), QtNumberText::ToReal(scale[1]));
            TLineSeries& series = chart.Series(k);
            series.AddCurve(fuzzy::SampleCurve(grade, fuzzy::ScaleStep));
            series.Curve().RaiseFailure();
        }
    } catch (const fuzzy::Exception&) {
        // The points before a failure stay drawn, as in the window.
    }
}

void WriteScale(ReportText& text, const TReportSource& source, const TTask& task)
{
    text.Heading(QStringLiteral("Шкала"));
    QList<QStringList> rows{
        {QStringLiteral("Оценка"), QStringLiteral("От"), QStringLiteral("Середина"), QStringLiteral("До")}};
    for (const int grade : ShownGrades(task)) {
        const auto& scale = task.Scale[std::size_t(grade - 1)];
        rows << QStringList{QString::number(grade), scale[0], scale[2], scale[1]};
    }
    text.Table(rows);
    const std::unique_ptr<TChart> chart = source.ScaleChart->Copy();
    DrawScaleCurves(*chart, task);
    text.Chart(*chart);
}

// One expert's importances and ratings, as typed.
void WriteReference(ReportText& text, const TExpert& expert, int criteria, int alternatives)
{
    QStringList head{QString()};
    QStringList importance{QStringLiteral("Важность")};
    for (int k = 1; k <= criteria; ++k) {
        head << QStringLiteral("C%1").arg(k);
        importance << expert.Importance[std::size_t(k - 1)];
    }
    QList<QStringList> rows{head, importance};
    for (int i = 1; i <= alternatives; ++i) {
        QStringList row{QStringLiteral("A%1").arg(i)};
        for (int k = 1; k <= criteria; ++k)
            row << expert.Ratings[std::size_t(i - 1)][std::size_t(k - 1)];
        rows << row;
    }
    text.Table(rows);
}

void WriteTask(ReportText& text, const TTask& task)
{
    const int criteria = CountOf(task.Criteria).value_or(TTask::Most);
    const int alternatives = CountOf(task.Alternatives).value_or(TTask::Most);
    text.Heading(QStringLiteral("Задача"));
    text.Paragraph(QStringLiteral("Важность критериев C1 … C%1 и оценки альтернатив A1 … A%2 — номера оценок "
                                  "шкалы, как они введены.")
                       .arg(criteria)
                       .arg(alternatives));
    if (task.ExpertCount() == 1)
        return WriteReference(text, task.Expert(0), criteria, alternatives);
    for (const TExpert& expert : task.Experts()) {
        text.Caption(QStringLiteral("Эксперт «%1», вес %2:").arg(expert.Name, expert.Weight));
        WriteReference(text, expert, criteria, alternatives);
    }
}

// The head of a section of the shown expert's results: with several
// experts, whose they are, as the results window names it.
QString ExpertHeading(const QString& heading, const TReportSource& source)
{
    if (!source.Analysis->HasGroup())
        return heading;
    return QStringLiteral("%1 — эксперт «%2»").arg(heading, source.Analysis->ShownExpert());
}

void WriteResults(ReportText& text, const TReportSource& source)
{
    const TCalculation& calculation = *source.Calculation;
    text.Heading(ExpertHeading(QStringLiteral("Итоги"), source));
    text.TabbedTable(ResultsData(calculation));
    text.Paragraph(ResultsLine(calculation));
    const std::unique_ptr<TChart> chart = source.ResultChart->Copy();
    text.Chart(*chart);
    fuzzy::TAlternativeSet leader = 0;
    for (int alternative = 1; alternative <= calculation.ComputedCount(); ++alternative)
        if (calculation.Place(alternative) == 1)
            leader |= fuzzy::TAlternativeSet(1) << (alternative - 1);
    if (leader != 0)
        text.Paragraph(AnalysisTexts::LeaderLine(leader));
}

// `line` is the analysis's line, "" where there is an analysis to show.
void WriteStability(ReportText& text, const TReportSource& source, const QString& line)
{
    const ResultsAnalysis& analysis = *source.Analysis;
    text.Heading(ExpertHeading(QStringLiteral("Устойчивость"), source));
    if (!line.isEmpty())
        return text.Paragraph(line);
    StabilityView view;
    if (!analysis.Stability())
        return text.Paragraph(
            AnalysisTexts::GradeCountLine(QString::fromStdString(analysis.Task().GradeCountText())));
    view.ShowStability(*analysis.Stability());
    text.Paragraph(view.Leader->text());
    text.TabbedTable(TableText(*view.Importance));
    if (!view.Ratings->isHidden())
        text.TabbedTable(TableText(*view.Ratings));
    else
        text.Paragraph(view.NoStepChanges->text());
    text.Paragraph(view.Assignments->text());
}

// The tab "Индексы": its table and the line under it, or only its line.
void WriteIndices(ReportText& text, const TReportSource& source, const QString& line)
{
    text.Heading(ExpertHeading(QStringLiteral("Индексы"), source));
    if (!line.isEmpty())
        return text.Paragraph(line);
    const AnalysisTexts::TIndexRankings rankings = IndexRankings(*source.Calculation);
    QList<QStringList> rows{AnalysisTexts::IndexHeads()};
    for (int alternative = 1; alternative <= source.Calculation->ComputedCount(); ++alternative)
        rows << AnalysisTexts::IndexRow(alternative, rankings);
    text.Table(rows);
    text.Paragraph(AnalysisTexts::IndicesLine(rankings));
}

void WriteAnalysis(ReportText& text, const TReportSource& source)
{
    ResultsAnalysis& analysis = *source.Analysis;
    const QString line = AnalysisLine(*source.Calculation, analysis);

    text.Heading(ExpertHeading(QStringLiteral("Вклад критериев"), source));
    if (!line.isEmpty()) {
        text.Paragraph(line);
    } else {
        // In the window's font, as the results window shows it.
        QWidget window;
        window.setFont(source.ResultChart->font());
        ContributionsChart chart(&window);
        // As wide as the text, so that its legend has room for six criteria.
        chart.resize(std::max(chart.sizeHint().width(), int(text.Width())), chart.sizeHint().height());
        chart.SetContributions(analysis.Contributions());
        text.Chart(chart);
        text.TabbedTable(chart.DataText());
    }

    WriteStability(text, source, line);
    WriteIndices(text, source, line);
}

// The group's tab as the results window would show it; the group computed.
void ShowGroup(GroupView& view, const ResultsAnalysis& analysis)
{
    QStringList names;
    for (const auto& expert : analysis.GroupTexts().Experts())
        names << QString::fromStdString(expert.Name);
    view.ShowGroup(analysis.Group(), names);
}

// The decision of the committee, first: the group's result and leader.
void WriteGroupDecision(ReportText& text, const GroupView& group)
{
    text.Heading(QStringLiteral("Решение группы"));
    text.TabbedTable(TableText(*group.Results));
    text.Paragraph(group.Leader->text());
}

// The table's rows as its columns: the first row becomes the first column.
QList<QStringList> Transposed(const QList<QStringList>& rows)
{
    QList<QStringList> columns;
    for (const QStringList& row : rows)
        for (int col = 0; col < row.size(); ++col) {
            if (col == columns.size())
                columns.append(QStringList());
            columns[col] << row[col];
        }
    return columns;
}

// The places of the group and of every expert, a row each, so that the
// table keeps its width whatever the number of experts (its columns the
// alternatives and ρ); then the experts' agreement.
void WriteGroupPlaces(ReportText& text, const GroupView& group)
{
    text.Heading(QStringLiteral("Места группы и экспертов"));
    QList<QStringList> rows;
    for (const QString& line : TableText(*group.Places).split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t');
    QList<QStringList> places = Transposed(rows);
    places[0][0].clear();
    text.Table(places);
    text.Paragraph(group.Agreement->text());
    if (!group.Spreads->isHidden())
        text.Paragraph(group.Spreads->text());
}

void Build(ReportText& text, const TReportSource& source)
{
    const TTask task = WithSeparator(source.Task, QString::fromStdString(fuzzy::DecimalSeparator()));
    text.Title(ReportTitle);
    text.Paragraph(QStringLiteral("Задача: ") + source.TaskName);
    text.Paragraph(QStringLiteral("Составлен: ") + source.Made.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    text.Paragraph(Creator);
    // Of every expert's texts at the click.
    std::optional<GroupView> group;
    if (source.Analysis->HasGroup()) {
        group.emplace();
        ShowGroup(*group, *source.Analysis);
        WriteGroupDecision(text, *group);
    }
    WriteScale(text, source, task);
    WriteTask(text, task);
    WriteResults(text, source);
    WriteAnalysis(text, source);
    if (group)
        WriteGroupPlaces(text, *group);
}

// Throws fuzzy::Exception with ReportRefusal's line where there is no
// report.
void RefuseWithoutReport(const TReportSource& source)
{
    if (const QString refusal = ReportRefusal(source); !refusal.isEmpty())
        throw fuzzy::Exception(refusal.toStdString());
}

} // namespace

QString ReportRefusal(const TReportSource& source)
{
    const TCalculation& calculation = *source.Calculation;
    if (!calculation.Run())
        return ResultsLine(calculation);
    QString why = calculation.Failure();
    if (why.isEmpty() && (!calculation.Complete() || calculation.ComputedCount() == 0))
        why = ResultsLine(calculation);
    if (why.isEmpty() && source.Analysis->HasGroup()) {
        source.Analysis->ComputeGroup();
        why = BoxMessage(QString::fromStdString(source.Analysis->Group().Failure));
    }
    return why.isEmpty() ? QString() : QStringLiteral("Отчет не составлен: ") + why;
}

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
    Build(text, source);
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
        writer.setTitle(ReportTitle + QStringLiteral(" — ") + source.TaskName);
        writer.setCreator(Creator);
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

void SaveReportAs(const TReportSource& source, QWidget* parent)
{
    RunHandler([&] {
        RefuseWithoutReport(source);
        QFileDialog dialog(parent, QStringLiteral("Сохранить отчет"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        StartInDialogFolder(dialog);
        dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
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
        printer.setDocName(ReportTitle);
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&source](QPrinter* shown) { RunHandler([&] { RenderReport(source, *shown); }); });
        PrintPreviewSeam::Run(preview, [](QPrintPreviewDialog& shown) { shown.exec(); });
    });
}

#include "Report.moc"
