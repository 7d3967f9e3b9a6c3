#pragma once
// A drop-down list that can also show a value none of its entries offers (a
// code kept from a file, a score the list no longer offers). Once the user picks
// an entry, that value cannot be picked again.
#include <QComboBox>

namespace norv {

class DropList : public QComboBox {
  Q_OBJECT
 public:
  explicit DropList(QWidget* parent = nullptr);
  // Selects the entry with this text, or shows the text with no entry selected.
  void SetValue(const QString& text);
  // The selected entry's text, or the value shown without an entry.
  QString Value() const;
};

}  // namespace norv
