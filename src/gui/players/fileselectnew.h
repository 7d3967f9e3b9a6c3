#pragma once
// The file selector of File > Connect Database; for FSI lists it carries the
// option "usa ITA come FED" (every imported player gets the federation ITA).
#include <QFileDialog>

class QCheckBox;

namespace norv {

class FileSelectNew : public QFileDialog {
  Q_OBJECT
 public:
  FileSelectNew(QWidget* parent, bool withItaOption);
  bool ItaChosen() const;

  QCheckBox* optIta = nullptr;  // null without the option
};

}  // namespace norv
