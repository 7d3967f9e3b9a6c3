#include "gui/players/connectdatabase.h"

#include <QFileInfo>

#include "commands/databasecommands.h"
#include "core/tournament.h"
#include "gui/players/databasebrowser.h"
#include "gui/players/fileselectnew.h"
#include "gui/toolkit/qtr.h"
#include "players/playerdatabase.h"

namespace norv {

void ChooseAndOpenRatingList(QWidget* parent, Tournament& tournament, DatabaseBrowser& browser,
                             RatingListKind kind) {
  const DatabaseKindEntry& entry = ConnectDatabaseEntry(kind);
  FileSelectNew selector(parent, kind == RatingListKind::FsiList);
  QString mask = QString::fromUtf8(entry.mask);
  mask.replace(';', ' ');
  selector.setNameFilter(Qtr(entry.fileType) + QStringLiteral(" (") + mask + QStringLiteral(")"));
  // Before any list was opened the selector starts in the working folder, not
  // at the top of the file system.
  if (!tournament.databasePath.empty())
    selector.setDirectory(QString::fromStdString(tournament.databasePath));
  if (selector.exec() != QDialog::Accepted || selector.selectedFiles().isEmpty()) return;
  const QString path = selector.selectedFiles().first();
  // The next selector starts in the folder of this list, also when its path was
  // typed whole into the name field.
  ConnectChosenDatabase(tournament, browser.Database(), kind, path.toStdString(),
                        QFileInfo(path).absolutePath().toStdString(), selector.ItaChosen());
  browser.ShowOpenedDatabase();
}

}  // namespace norv
