/*
 * Builds the publishing dialog from two group boxes, the FTP parameters and the web preferences,
 * and moves values between its fields and two stores. The member site holds host, user, folder and
 * password, while the tournament holds the web options and links. The constructor loads site's
 * settings and then fills the fields; Done and Publish store the fields back and save the settings
 * first. Publish prepares an upload job and hands it to RunUpload, which runs the transfer in the
 * background behind a modal progress window that a QueuedProgress feeds.
 */
#include "gui/outputs/ftpwebsitedlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/backgroundwork.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/screenfit.h"

namespace norv {

namespace {

constexpr const char* kExampleHost = "ftp.example.org";
// The length of a link that its field shows whole, without "http://".
constexpr const char* kLinkSample = "www.schachclub-example.de/open2026/";

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

// Each helper names the widget and gives it a parent, which takes ownership through Qt's object
// tree.
QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QLabel* Label(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QtrLabel(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QCheckBox* Option(QWidget* parent, const char* name, const char* text) {
  auto* option = new QCheckBox(QtrLabel(text), parent);
  option->setObjectName(QString::fromLatin1(name));
  return option;
}

// Hands each file's name to the progress window on the GUI thread.
class QueuedProgress : public FtpUploadProgress {
 public:
  // Holds the window without owning it: the window must outlive the upload, as RunUpload's local
  // window does.
  explicit QueuedProgress(QProgressDialog* window) : window_(window) {}
  // Called from the upload's thread, so the widget is touched only inside a lambda queued to the
  // window's thread. The name is converted and captured by value, because the caller's string may
  // be gone when the lambda runs. The third argument is ignored.
  void Sending(const std::string& name, int index, int) override {
    QProgressDialog* window = window_;
    QMetaObject::invokeMethod(
        window,
        [window, name = Text(name), index] {
          window->setLabelText(name);
          // The index is zero-based, so sending index 4 shows 5 done; the clamp keeps any file
          // past the pages at the maximum. With 20 pages, index 25 still sets 20.
          window->setValue(std::min(index + 1, window->maximum()));
        },
        Qt::QueuedConnection);
  }

 private:
  QProgressDialog* window_;
};

}  // namespace

// LoadSettings runs before FillFields, so the fields show the stored values. The connects come
// after the boxes because btnGenerate and btnPublish exist only once BuildFtpBox has run.
FtpWebSiteDlg::FtpWebSiteDlg(Tournament& tournament, const PlayerTable& players, QWidget* parent)
    : QDialog(parent), tournament_(tournament), players_(players) {
  setObjectName(QStringLiteral("FtpWebSite"));
  setWindowTitle(Qtr("Publish WWW tournament site"));
  resize(610, 264);
  BuildFtpBox();
  BuildPreferenceBox();
  btnCancel = new QPushButton(QtrLabel("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnDone->setDefault(true);
  auto* boxes = new QHBoxLayout;
  // Both boxes get a stretch of 1, so they share the width equally.
  boxes->addWidget(dv___1, 1);
  boxes->addWidget(dv___11, 1);
  auto* buttons = ButtonRowAtRight({btnCancel, btnDone});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  connect(btnGenerate, &QPushButton::clicked, this, &FtpWebSiteDlg::GenerateLocalSite);
  connect(btnPublish, &QPushButton::clicked, this, &FtpWebSiteDlg::Publish);
  connect(btnDone, &QPushButton::clicked, this, &FtpWebSiteDlg::Done);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  site.LoadSettings(tournament_);
  FillFields();
}

void FtpWebSiteDlg::BuildFtpBox() {
  dv___1 = new QGroupBox(QtrLabel("ftp site parameters"), this);
  dv___1->setObjectName(QStringLiteral("dv___1"));
  dv___0 = Label(dv___1, "dv___0", "host:");
  edtHost = Edit(dv___1, "edtHost");
  edtHost->setToolTip(QStringLiteral("for example: ") + QString::fromLatin1(kExampleHost));
  dv___3 = Label(dv___1, "dv___3", "username:");
  edtUser = Edit(dv___1, "edtUser");
  dv___5 = Label(dv___1, "dv___5", "password:");
  edtPass = Edit(dv___1, "edtPass");
  // FillFields never fills this field, so the password is typed afresh each time the dialog opens.
  edtPass->setEchoMode(QLineEdit::Password);
  dv___7 = Label(dv___1, "dv___7", "folder:");
  edtFolder = Edit(dv___1, "edtFolder");
  edtFolder->setToolTip(QStringLiteral(
      "folder in which store the generated site\nfor example: wwwroot/tournaments/2007"));
  btnGenerate = new QPushButton(QtrLabel("Generate local site"), dv___1);
  btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
  btnPublish = new QPushButton(QtrLabel("Publish"), dv___1);
  btnPublish->setObjectName(QStringLiteral("btnPublish"));
  auto* grid = new QGridLayout(dv___1);
  int row = 0;
  // Each label goes in column 0 and its edit spans columns 1 and 2, so the two buttons below can
  // share those columns.
  for (auto [label, edit] :
       {std::pair{dv___0, edtHost}, {dv___3, edtUser}, {dv___5, edtPass}, {dv___7, edtFolder}}) {
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row++, 1, 1, 2);
  }
  grid->addWidget(btnGenerate, row, 1);
  grid->addWidget(btnPublish, row, 2);
}

void FtpWebSiteDlg::BuildPreferenceBox() {
  dv___11 = new QGroupBox(QtrLabel("WWW preference"), this);
  dv___11->setObjectName(QStringLiteral("dv___11"));
  optflag = Option(dv___11, "optflag", " Use country flag");
  dv___14 = Label(dv___11, "dv___14", "HOME:   http://");
  edthome = Edit(dv___11, "edthome");
  edthome->setToolTip(Qtr("External link to home page"));
  dv___16 = Label(dv___11, "dv___16", "view game:   http://");
  edtgame = Edit(dv___11, "edtgame");
  edtgame->setToolTip(Qtr("External link to show game"));
  // An address of a usual length shows whole, whatever the labels' language.
  for (QLineEdit* link : {edthome, edtgame}) WideEnoughFor(link, QString::fromLatin1(kLinkSample));
  optelonat = Option(dv___11, "optelonat", " Add rating report (FSI)");
  optelo = Option(dv___11, "optelo", " Add rating report (FIDE)");
  optpgn = Option(dv___11, "optpgn", " Link PGN file game");
  auto* grid = new QGridLayout(dv___11);
  grid->addWidget(optflag, 0, 0, 1, 2);
  grid->addWidget(dv___14, 1, 0);
  grid->addWidget(edthome, 1, 1);
  grid->addWidget(dv___16, 2, 0);
  grid->addWidget(edtgame, 2, 1);
  grid->addWidget(optelonat, 3, 0, 1, 2);
  grid->addWidget(optelo, 4, 0, 1, 2);
  grid->addWidget(optpgn, 5, 0, 1, 2);
}

// The host, user and folder come from site; the options and links come from the tournament.
void FtpWebSiteDlg::FillFields() {
  const Tournament& t = tournament_;
  edtHost->setText(Text(site.host));
  edtUser->setText(Text(site.user));
  edtFolder->setText(Text(site.remoteFolder));
  optflag->setChecked(t.optflag);
  optelonat->setChecked(t.optelonat);
  optelo->setChecked(t.optelo);
  optpgn->setChecked(t.optpgn);
  edthome->setText(Text(t.homeLink));
  edtgame->setText(Text(t.gameLink));
}

// Every field is written back, changed or not, and the links pass through TrimLeft before they are
// stored.
void FtpWebSiteDlg::StoreFields() {
  Tournament& t = tournament_;
  site.host = Typed(edtHost);
  site.user = Typed(edtUser);
  site.remoteFolder = Typed(edtFolder);
  site.password = Typed(edtPass);
  t.optpgn = optpgn->isChecked();
  t.optelo = optelo->isChecked();
  t.optelonat = optelonat->isChecked();
  t.optflag = optflag->isChecked();
  t.homeLink = TrimLeft(Typed(edthome));
  t.gameLink = TrimLeft(Typed(edtgame));
}

void FtpWebSiteDlg::Done() {
  // Storing first makes SaveSettings write what was typed. The dialog is accepted whatever Show
  // reports.
  StoreFields();
  Show(site.SaveSettings(tournament_));  // the options stay in the tournament all the same
  accept();
}

// Uses the settings as last loaded or stored, not the fields as typed now, because StoreFields is
// not called here.
void FtpWebSiteDlg::GenerateLocalSite() { site.GenerateLocalSite(tournament_, players_); }

void FtpWebSiteDlg::Publish() {
  // Storing first makes PrepareUpload build the job from the host, password and folder just typed.
  StoreFields();
  // The upload needs no settings file: it goes on without one.
  Show(site.SaveSettings(tournament_));
  FtpUploadJob job;
  // Only a job that prepared successfully is sent; UploadOutcome turns the upload's result into an
  // outcome for Show.
  if (Show(site.PrepareUpload(tournament_, job))) Show(FtpWebSite::UploadOutcome(RunUpload(job)));
}

FtpUploadResult FtpWebSiteDlg::RunUpload(const FtpUploadJob& job) {
  // The site's pages are the whole; the flags pass with the bar full.
  const int total = static_cast<int>(job.pages.size());
  // The range runs from 0 to the page count, and the label reads "connecting..." until the first
  // file is sent.
  QProgressDialog window(Qtr("connecting..."), Qtr("Cancel"), 0, total, this);
  window.setObjectName(QStringLiteral("UploadProgress"));
  window.setWindowTitle(windowTitle());
  window.setMinimumWidth(WidthForTitle(window));
  window.setWindowModality(Qt::WindowModal);
  // A minimum duration of 0 shows the window at once, without Qt's usual delay.
  window.setMinimumDuration(0);
  // With auto reset and auto close off, reaching the maximum does not reset or hide the window
  // while files after the pages are still being sent.
  window.setAutoReset(false);
  window.setAutoClose(false);
  window.setValue(0);
  FtpUploader uploader;
  QueuedProgress progress(&window);
  FtpUploadResult result;
  RunInBackground(
      window, [&] { result = uploader.Upload(job, progress); }, [&uploader] { uploader.Cancel(); });
  return result;
}

}  // namespace norv
