#include "CellEditorDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

#include <limits>

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A cell holds text of any length; an editor that cut it at QLineEdit's
    // default 32767 characters would write the cut text back at the next key.
    editor->setMaxLength(std::numeric_limits<int>::max());
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, editor, [model, cell](const QString& text) {
        if (cell.isValid())
            model->setData(cell, text);
    });
    return editor;
}

void CellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The model echoes each keystroke back; setting the same text again
    // would move the cursor to the end.
    auto* lineEdit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (lineEdit->text() != text)
        lineEdit->setText(text);
}

void CellEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QWidget* view = option.widget;
    // An open cell editor holds the focus for its table.
    const bool focused = view && (view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
    QStyleOptionViewItem cell(option);
    if (!focused)
        cell.state &= ~QStyle::State_Active;
    const bool framed = focused && (option.state & QStyle::State_HasFocus);
    if (framed) {
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        // The view has already drawn the row's selection under the cell.
        painter->fillRect(cell.rect, cell.palette.brush(QPalette::Base));
    }
    QStyledItemDelegate::paint(painter, cell, index);
    if (!framed)
        return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(cell);
    frame.rect = cell.rect.adjusted(1, 1, -1, -1);
    frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    frame.backgroundColor = cell.palette.color(QPalette::Base);
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, view);
}
