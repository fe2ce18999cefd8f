#pragma once

#include <QPushButton>

// A push button that, like the platform's buttons, is also pressed by Enter
// while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);
};
