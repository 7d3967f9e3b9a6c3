#include "gui/players/databasebrowser.h"

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "commands/databasecommands.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/players/setfilterdlg.h"
#include "gui/toolkit/qtr.h"

namespace norv {

// The listed lines, read from the database on demand so that a search listing a
// whole rating list costs no copy of it.
class DatabaseResultModel : public QAbstractListModel {
 public:
  // `cutShort` is called, once the event loop is back, when a line could not be
  // read because the list was cut shorter on disk.
  DatabaseResultModel(const PlayerDatabase& database, std::function<void()> cutShort,
                      QObject* parent)
      : QAbstractListModel(parent), database_(database), cutShort_(std::move(cutShort)) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(database_.ResultCount());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const std::string line = database_.ResultLine(static_cast<size_t>(index.row()));
    // Not while the view paints: a message box there would paint it again.
    if (database_.ListCutShort())
      QMetaObject::invokeMethod(parent(), cutShort_, Qt::QueuedConnection);
    return QString::fromStdString(line);
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const PlayerDatabase& database_;
  std::function<void()> cutShort_;
};

namespace {
QString TitleHtml(const PlayerDatabase& db) {
  return QStringLiteral(
             "<b><span style=\"color:#000000\">%1 </span>"
             "<span style=\"color:#ff6464\">%2</span></b>")
      .arg(QString::fromStdString(db.TitleText()).toHtmlEscaped(),
           QString::fromStdString(db.FileNamePart()).toHtmlEscaped());
}
}  // namespace

DatabaseBrowser::DatabaseBrowser(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  model_ = new DatabaseResultModel(
      database_, [this] { TellListCutShort(); }, this);
  slist = new QListView(this);
  slist->setModel(model_);
  slist->setUniformItemSizes(true);
  slist->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setStyleHint(QFont::Monospace);
  slist->setFont(fixed);  // the columns of fixed-width lists stay aligned

  editSearch = new QLineEdit(this);
  editSearch->setFixedWidth(84);
  editSearch->setToolTip(Qtr("Insert at least 4 characters\nspace included"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setMinimumWidth(80);  // wider where the language needs it
  btnFilter = new QPushButton(QtrLabel("Set Filter"), this);
  btnFilter->setMinimumWidth(80);
  rt = new QLabel(this);
  rt->setTextFormat(Qt::RichText);
  rt2 = new QLabel(this);
  rt2->setTextFormat(Qt::RichText);
  rt2->setFixedWidth(51);

  auto* top = new QHBoxLayout;
  top->addWidget(rt, 1);
  top->addWidget(rt2);
  top->addWidget(btnClose);
  top->addWidget(btnFilter);
  top->addWidget(editSearch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 6, 5);
  layout->addLayout(top);
  layout->addWidget(slist, 1);

  database_.SetImportSink([this](int id, const PlayerRecord&) { emit playerImported(id); });
  connect(editSearch, &QLineEdit::textChanged, this, &DatabaseBrowser::Search);
  connect(btnFilter, &QPushButton::clicked, this, &DatabaseBrowser::SetFilter);
  connect(btnClose, &QPushButton::clicked, this, &DatabaseBrowser::closeRequested);
  connect(slist, &QListView::doubleClicked, this, [this] {
    (void)AddDatabasePlayers();  // a refusal is told
  });
  slist->installEventFilter(this);
  editSearch->installEventFilter(this);
  ShowCount();
}

DatabaseBrowser::~DatabaseBrowser() = default;

void DatabaseBrowser::OpenDatabase(const QString& path, RatingListKind kind) {
  OpenRatingList(database_, path.toStdString(), kind, session_.tournament);
  ShowOpenedDatabase();
}

void DatabaseBrowser::ShowOpenedDatabase() {
  emit databaseOpened();
  model_->Reset();
  rt->setText(TitleHtml(database_));
  btnFilter->setEnabled(database_.FilterEnabled());
}

void DatabaseBrowser::Search() {
  const SearchResult result = database_.Search(editSearch->text().toStdString());
  if (database_.ListCutShort()) return TellListCutShort();
  (void)Show(result.outcome);
  if (result.found == SearchOutcome::TooShort) return;
  model_->Reset();
}

void DatabaseBrowser::TellListCutShort() {
  if (!database_.ListCutShort()) return;  // told already
  database_.Close();
  model_->Reset();
  (void)Show(PlayerDatabase::ListChangedOutcome());
  emit closeRequested();
}

void DatabaseBrowser::SetFilter() {
  SetFilterDlg dlg(database_.Filter(), QString::fromStdString(database_.FilterSample()), this);
  model_->Reset();  // the sample may have found the file changed on disk
  dlg.exec();
}

bool DatabaseBrowser::AddDatabasePlayers() {
  const QModelIndex current = slist->currentIndex();
  const int row = current.isValid() ? current.row() : -1;
  const size_t before = database_.ResultCount();
  const ImportOutcome outcome = ImportDatabasePlayer(database_, row, session_.registration);
  // The imported line left the list; no line is current afterwards, so a second
  // Enter cannot import its neighbour by accident.
  if (database_.ResultCount() != before) model_->Reset();
  ShowCount();
  if (outcome.handled) {
    const QSignalBlocker quiet(editSearch);  // clearing does not search
    editSearch->clear();
  }
  return outcome.handled;
}

bool DatabaseBrowser::HandleEnter() {
  if (slist->currentIndex().isValid()) (void)AddDatabasePlayers();  // a refusal is told
  return true;
}

void DatabaseBrowser::ShowCount() {
  rt2->setText(QStringLiteral("<b><span style=\"color:#ff6464\">%1</span></b>")
                   .arg(session_.tournament.numplayers));
}

bool DatabaseBrowser::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == slist || watched == editSearch) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return HandleEnter();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace norv
