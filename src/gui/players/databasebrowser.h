#pragma once
// The database browser: the face of the console frame that shows an open
// rating list, its search field, the matching lines and the import of a line.
// The activity log is the frame's other face; the frame shows this widget from
// the open until "Close" (closeRequested).
#include <QWidget>

#include "commands/session.h"
#include "players/playerdatabase.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace norv {

class DatabaseResultModel;

class DatabaseBrowser : public QWidget {
  Q_OBJECT
 public:
  // The browser that imports into the registration list of `session`, which
  // outlives it; the open list follows its tournament's rating choices.
  explicit DatabaseBrowser(Session& session, QWidget* parent = nullptr);
  ~DatabaseBrowser() override;

  PlayerDatabase& Database() { return database_; }

  // Makes the browser show the file (the frame then hides its log face).
  void OpenDatabase(const QString& path, RatingListKind kind);
  // Shows the database the logic has just opened (title line, "Set Filter").
  void ShowOpenedDatabase();
  // Action of editSearch, at every change of its text.
  void Search();
  // Action of "Set Filter": the filter dialog over the first four lines.
  void SetFilter();
  // Double click or Enter on the list: imports the cursor line. False when
  // nothing was taken up.
  [[nodiscard]] bool AddDatabasePlayers();
  // The main window's Enter key: always taken; imports the cursor line if any.
  bool HandleEnter();
  // Shows the number of registered players (also after hand registration).
  void ShowCount();
  // Once the list shown was found cut shorter on disk (a download over the same
  // name): tells the arbiter to connect it again and closes it.
  void TellListCutShort();

  QListView* slist = nullptr;
  QLineEdit* editSearch = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnFilter = nullptr;
  QLabel* rt = nullptr;
  QLabel* rt2 = nullptr;

 signals:
  // A player joined the players as `id`: the registration list appends his row.
  void playerImported(int id);
  // "Close": the frame shows its activity log again.
  void closeRequested();
  void databaseOpened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Session& session_;
  PlayerDatabase database_;
  DatabaseResultModel* model_ = nullptr;
};

}  // namespace norv
