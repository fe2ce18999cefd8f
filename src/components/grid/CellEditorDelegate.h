#pragma once

#include <QStyledItemDelegate>

// Edits a cell in a line edit that writes every keystroke into the model at
// once, so a command clicked while a cell is open reads what was typed.
// Draws a cell so that the table holding the keyboard focus shows it: there
// the current cell is left unselected inside a focus frame, and a table
// without the focus draws its selection in the inactive colours.
class CellEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
