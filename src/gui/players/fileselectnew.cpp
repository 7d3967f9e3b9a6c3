/*
 * Builds a selector for one existing file on Qt's own dialog so that an optional checkbox can be
 * placed in its grid layout; ItaChosen is false whenever that checkbox was not created or is
 * unchecked.
 */
#include "gui/players/fileselectnew.h"

#include <QCheckBox>
#include <QGridLayout>

#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/qtr.h"

namespace norv {

FileSelectNew::FileSelectNew(QWidget* parent, bool withItaOption) : QFileDialog(parent) {
  // Our own widget in the selector needs Qt's dialog, not the desktop's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  // A name typed without an extension gets ".txt" added.
  setDefaultSuffix(QStringLiteral("txt"));
  SizeFileDialog(*this);
  if (withItaOption) {
    optIta = new QCheckBox(QtrLabel("usa ITA come FED"), this);
    optIta->setChecked(false);
    // The checkbox goes on a new last row spanning every column; if the layout is not a grid, the
    // checkbox is not placed in it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
      grid->addWidget(optIta, grid->rowCount(), 0, 1, -1, Qt::AlignRight);
  }
}

bool FileSelectNew::ItaChosen() const { return optIta && optIta->isChecked(); }

}  // namespace norv
