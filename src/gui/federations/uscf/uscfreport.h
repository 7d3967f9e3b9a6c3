#pragma once
// "Tournament Report": the list of the event's sections (their folders), kept
// in "savedpath.txt" on request. "Do USCF Report" checks the section files and
// closes the dialog, handing the event on to the event dialog.
#include <QDialog>
#include <functional>

#include "federations/uscf/uscfsectionlist.h"

class QListWidget;
class QPushButton;

namespace norv {

class Tournament;

class USCFReport : public QDialog {
  Q_OBJECT
 public:
  // The section list is kept in `t`'s program folder.
  explicit USCFReport(const Tournament& t, QWidget* parent = nullptr);

  void AddSection();
  void RemoveSection();
  void OpenSectionList();
  void SaveSectionList();
  // Accepts the dialog when the list makes an event.
  void Done();

  // The event "Do USCF Report" prepared.
  const UscfSectionList::Event& Event() const { return event_; }
  const UscfSectionList& Sections() const { return sections_; }

  QListWidget* list = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnOpen = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;
  // Picks a section folder; tests answer it without a file selector.
  std::function<QString(const QString& title, const QString& start)> folderChooser;

 private:
  void BuildLayout();
  void ShowSections();

  const Tournament& tournament_;
  UscfSectionList sections_;
  UscfSectionList::Event event_;
};

}  // namespace norv
