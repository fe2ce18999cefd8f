#pragma once

#include <QTextEdit>

class QTextDocument;

// A line of plain text beside the results' tables and charts, read as a
// label is: wrapped to the width it gets, a word longer than that broken
// anywhere, so that no text widens the window; its control characters
// drawn as symbols (WithVisibleControls), as the cells draw them; selectable
// with the mouse, and copied and read aloud exactly as it was set, with no
// break characters or symbols in it.
class TextLine : public QTextEdit {
    Q_OBJECT

public:
    explicit TextLine(QWidget* parent);
    ~TextLine() override;

    // Always plain text, unlike QTextEdit's own: the text as it was set.
    QString text() const { return text_; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The page around it scrolls, not the line.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Lays the text out apart from the one shown, at any width asked for.
    QTextDocument& Measured() const;
    void Changed();

    QString text_;
    mutable QTextDocument* measured_ = nullptr;
    mutable int measuredWidth_ = -1;
    mutable int measuredHeight_ = 0;
    mutable int idealWidth_ = -1;
};
