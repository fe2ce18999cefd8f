#include "TextLine.h"

#include "base/ControlCharacters.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Announced as the label it stands for, its text as its name.
QAccessibleInterface* AccessibleAsLabel(const QString&, QObject* object)
{
    if (auto* line = qobject_cast<TextLine*>(object))
        return new QAccessibleWidget(line, QAccessible::StaticText);
    return nullptr;
}

// As wide as a label's line is at most before it wraps.
constexpr int WidestInCharacters = 80;
// Narrower than this, the window's other widgets set its width.
constexpr int NarrowestInCharacters = 12;

QTextOption WrappedAnywhere()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

TextLine::TextLine(QWidget* parent) : QTextEdit(parent)
{
    static const bool roleInstalled = (QAccessible::installFactory(AccessibleAsLabel), true);
    Q_UNUSED(roleInstalled);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    // Drawn on the window's background, in its text colour, as a label is.
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

TextLine::~TextLine()
{
    delete measured_;
}

void TextLine::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setPlainText(WithVisibleControls(text));
    setAccessibleName(text);
    Changed();
}

QMimeData* TextLine::createMimeDataFromSelection() const
{
    // The shown text holds a character for each of the text's, and no break
    // of a paragraph: a place in the document is a place in the text.
    const QTextCursor selection = textCursor();
    auto* copied = new QMimeData;
    copied->setText(text_.mid(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart()));
    return copied;
}

QTextDocument& TextLine::Measured() const
{
    if (!measured_) {
        measured_ = new QTextDocument;
        measured_->setDocumentMargin(0);
        measured_->setDefaultTextOption(WrappedAnywhere());
        measured_->setDefaultFont(font());
        measured_->setPlainText(toPlainText());
    }
    return *measured_;
}

int TextLine::heightForWidth(int width) const
{
    if (width != measuredWidth_) {
        QTextDocument& text = Measured();
        text.setTextWidth(std::max(1, width));
        measuredWidth_ = width;
        measuredHeight_ = int(std::ceil(text.size().height()));
    }
    return std::max(measuredHeight_, fontMetrics().height());
}

QSize TextLine::sizeHint() const
{
    if (idealWidth_ < 0) {
        QTextDocument& text = Measured();
        text.setTextWidth(-1);
        measuredWidth_ = -1;
        idealWidth_ = int(std::ceil(text.idealWidth()));
    }
    const int width = std::min(idealWidth_, fontMetrics().averageCharWidth() * WidestInCharacters);
    return {width, heightForWidth(width)};
}

QSize TextLine::minimumSizeHint() const
{
    const int width = std::min(sizeHint().width(), fontMetrics().averageCharWidth() * NarrowestInCharacters);
    return {width, fontMetrics().height()};
}

void TextLine::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Changed();
}

void TextLine::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // The text laid out anew at this width may be taller than the layout
    // guessed; shown whole, from its first line.
    verticalScrollBar()->setValue(0);
}

void TextLine::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void TextLine::Changed()
{
    delete measured_;
    measured_ = nullptr;
    measuredWidth_ = -1;
    idealWidth_ = -1;
    updateGeometry();
}
