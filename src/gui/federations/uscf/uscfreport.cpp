/*
 * Dialog over a UscfSectionList of section folders. Add, Remove and Open change sections_ and then
 * redraw the QListWidget from it, so the widget is only a view of sections_. Save writes sections_
 * without redrawing. Each step passes its Outcome to Show, and Show's result decides whether the
 * step goes on. Done asks sections_ to prepare event_ and then accepts the dialog; the caller
 * reads the result through Event().
 */
#include "gui/federations/uscf/uscfreport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/federations/uscf/uscfdialogparts.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/qtr.h"

namespace norv {

USCFReport::USCFReport(const Tournament& t, QWidget* parent) : QDialog(parent), tournament_(t) {
  setObjectName(QStringLiteral("USCFReport"));
  setWindowTitle(QStringLiteral("Tournament Report"));
  resize(560, 300);
  list = new QListWidget(this);
  list->setObjectName(QStringLiteral("list"));
  btnAdd = NewUscfButton(this, "btnAdd", "Add Section ...", "Select a tournament section");
  btnRemove = NewUscfButton(this, "btnRemove", "Remove Section", "Remove the selected section");
  btnOpen = NewUscfButton(this, "btnOpen", "Open section list", "Read the list of the sections");
  btnSave = NewUscfButton(this, "btnSave", "Save section list", "Save the list of the sections");
  btnDone = NewUscfButton(this, "btnDone", "Do USCF Report");
  btnClose = NewUscfButton(this, "btnClose", "Close");
  BuildLayout();
  // The default chooser opens a folder selector parented to this dialog. Tests can replace it
  // before calling AddSection.
  folderChooser = [this](const QString& title, const QString& start) {
    return ChooseFolder(this, title, start);
  };
  connect(btnAdd, &QPushButton::clicked, this, &USCFReport::AddSection);
  connect(btnRemove, &QPushButton::clicked, this, &USCFReport::RemoveSection);
  connect(btnOpen, &QPushButton::clicked, this, &USCFReport::OpenSectionList);
  connect(btnSave, &QPushButton::clicked, this, &USCFReport::SaveSectionList);
  connect(btnDone, &QPushButton::clicked, this, &USCFReport::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void USCFReport::BuildLayout() {
  auto* label = new QLabel(QtrLabel("Section list"), this);
  label->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
  auto* side = new QVBoxLayout;
  for (QPushButton* button : {btnAdd, btnRemove, btnOpen, btnSave}) side->addWidget(button);
  side->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(list, 1);
  middle->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(middle, 1);
  layout->addWidget(NewUscfFrameLine(this));
  layout->addLayout(ButtonRowAtRight({btnDone, btnClose}));
}

void USCFReport::ShowSections() {
  list->clear();
  for (const std::string& folder : sections_.Folders()) list->addItem(UscfText(folder));
}

void USCFReport::AddSection() {
  const QString folder =
      folderChooser(QStringLiteral("Select directory"), UscfText(sections_.LastFolder()));
  Show(sections_.Add(folder.toStdString()));
  // The list is redrawn whatever Add reported, and then its last row is selected.
  ShowSections();
  list->setCurrentRow(list->count() - 1);
}

void USCFReport::RemoveSection() {
  // With nothing selected, nothing is removed, even if currentRow still points at a row.
  if (list->selectedItems().isEmpty()) return;
  const int row = list->currentRow();
  // HasRow rejects a row such as -1 before the question is asked. The list is redrawn whether or
  // not the person confirmed.
  if (sections_.HasRow(row) && Dialogs().YesNo(UscfSectionList::kRemoveQuestion))
    sections_.Remove(row);
  ShowSections();
}

void USCFReport::OpenSectionList() {
  // The section list file lives in the tournament's program folder. The view is redrawn only when
  // opening succeeded.
  if (Show(sections_.Open(tournament_.programFolder))) ShowSections();
}

void USCFReport::SaveSectionList() { Show(sections_.Save(tournament_.programFolder)); }

void USCFReport::Done() {
  // A failed Prepare keeps the dialog open. Unreadable sections are each reported but do not stop
  // the dialog from being accepted.
  if (!Show(sections_.Prepare(event_))) return;
  for (const Outcome& unreadable : event_.unreadable) Show(unreadable);
  accept();
}

}  // namespace norv
