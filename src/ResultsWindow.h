#pragma once

#include <QWidget>

class ResultsTable;
class TCalculation;

// The results of the last "Расчет" in a modeless tool window of their own,
// "Результаты", owned by the main window: it closes with it, and the
// owner's shortcuts work in it too; Escape closes it. Its pages are widgets of their own; the
// table is the first.
class ResultsWindow : public QWidget {
    Q_OBJECT

public:
    ResultsWindow(const TCalculation& calculation, QWidget* owner);

    ResultsTable* Table() const { return table_; }

    // Shows the window, the first time sized for its table and placed beside
    // its owner where the screen has room; raises it when shown.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Escape closes it, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceBesideOwner();

    QWidget* owner_;
    ResultsTable* table_ = nullptr;
    bool placed_ = false;
};
