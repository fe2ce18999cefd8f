#pragma once

#include <QLineEdit>

#include <functional>

class QLabel;

// A line edit with its caption above it: left-aligned with the edit, its
// bottom 3 pixels above the edit's top edge, following the edit when it
// moves.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int LabelSpacing = 3;

    TLabeledEdit(const QString& caption, QWidget* parent);

    QLabel* EditLabel() const { return label_; }

    // The text as a command reads it; each such read is told to OnTextRead
    // first.
    QString ReadText() const;
    std::function<void()> OnTextRead;

    // Places the edit and sizes its label; the label stands above it.
    void SetBounds(const QRect& edit, const QSize& label);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceLabel();

    QLabel* label_;
};
