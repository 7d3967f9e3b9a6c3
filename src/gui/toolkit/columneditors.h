#pragma once
// Editors of list columns, and a delegate that opens a column's cells with one
// of them.
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;
class QSpinBox;

namespace norv {

// An integer of at least 0, a value always present: prize amounts.
QSpinBox* CreateEditIntCtrl(QWidget* parent);
// A text of at most 9 characters: the round manager's partial points.
QLineEdit* CreateEditString9Ctrl(QWidget* parent);

// Opens the cells of a column with the editor a factory makes.
class ColumnEditorDelegate : public QStyledItemDelegate {
 public:
  using Factory = std::function<QWidget*(QWidget* parent)>;
  ColumnEditorDelegate(Factory factory, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), factory_(std::move(factory)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    return factory_(parent);
  }

 private:
  Factory factory_;
};

// The edit field takes only the characters the filter accepts (a filter of
// core/charfilter.h); pasted text loses the others.
void SetCharFilter(QLineEdit* edit, int (*filter)(int));

}  // namespace norv
