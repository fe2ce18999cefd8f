#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons that steps a whole number between Min and Max and
// shows it in its associated edit. A step starts from the number in the
// edit when that is a whole number within the limits, else from Position.
// Each step that changes the position runs BeforeClick, writes it into the
// edit and then runs OnClick; a step at a limit does nothing.
class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetLimits(int min, int max);
    void SetPosition(int position);

    QLineEdit* Associate() const { return associate_; }
    // The Up and Down keys typed into the edit step the spin too.
    void SetAssociate(QLineEdit* edit);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    // One step up (+1) or down (-1), as from an arrow button.
    void Step(int delta);

    // Before a step that changes the position writes into the edit.
    std::function<void()> BeforeClick;
    std::function<void()> OnClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QLineEdit* associate_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};
