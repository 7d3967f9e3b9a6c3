/*
 * Builds the main window: a vertical splitter with three tabs over the console, the menu bar, and
 * the wiring between panels, dialogs and the tournament life cycle held in life_. Menu items and
 * panel buttons each call one command method. That method either forwards to life_ or a tab, or
 * checks a precondition with Show and then runs a modal dialog over session_. Commands that write
 * a report hand its path to ShowInOutputTab. An application-wide event filter lets the top-level
 * menu keys win over focused fields. Closing asks the life cycle's Exit question at most once per
 * close and then lets every document window close.
 */
#include "gui/app/norvmain.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include "commands/exportcommands.h"
#include "commands/fidereportcommands.h"
#include "commands/fsireportcommands.h"
#include "commands/manualpairingcommands.h"
#include "commands/standingcommands.h"
#include "core/activitylog.h"
#include "core/constants.h"
#include "core/desktophandlers.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/ecf/ecfreportform.h"
#include "federations/fide/fidereportfile.h"
#include "federations/uscf/uscfsectionfile.h"
#include "gui/app/memo.h"
#include "gui/app/newtournamentdlg.h"
#include "gui/federations/ecf/ecfconversion.h"
#include "gui/federations/ecf/ecftournamentreport.h"
#include "gui/federations/fide/fideratingreport.h"
#include "gui/federations/fsi/fsicardcheck.h"
#include "gui/federations/fsi/fsimastercertificate.h"
#include "gui/federations/fsi/fsiprovinciale.h"
#include "gui/federations/fsi/fsiregionale.h"
#include "gui/federations/ratingreportmenu.h"
#include "gui/federations/uscf/uscfreport.h"
#include "gui/federations/uscf/uscfsectionreport.h"
#include "gui/federations/uscf/uscftournamentreport.h"
#include "gui/outputs/folderitems.h"
#include "gui/outputs/ftpwebsitedlg.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/uword.h"
#include "gui/pairing/acceleratedround.h"
#include "gui/pairing/enginewaitdialog.h"
#include "gui/pairing/groups.h"
#include "gui/pairing/manualpairingdlg.h"
#include "gui/pairing/pluginpairing.h"
#include "gui/players/connectdatabase.h"
#include "gui/players/databasebrowser.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/players/playermenus.h"
#include "gui/players/printtabledlg.h"
#include "gui/results/fidecertificate.h"
#include "gui/results/fidefindnorm.h"
#include "gui/results/hortsystem.h"
#include "gui/results/modifycrosstabledlg.h"
#include "gui/results/norvtab3.h"
#include "gui/results/rankdategroup.h"
#include "gui/results/rankratedgroup.h"
#include "gui/results/standingmenu.h"
#include "gui/toolkit/busycursor.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"
#include "outputs/tournamentstatistics.h"
#include "pairing/commands/acceleratedgroups.h"
#include "pairing/commands/groupassignment.h"
#include "pairing/commands/roundrobincalendar.h"
#include "players/playerdatabase.h"
#include "players/playerregistration.h"

// The menu item's object name is the command's name. A command that failed has
// told so; the menu has nobody to hand its result to.
#define NORV_ACTION(name) [this] { (void)name(); }
// Expands to two arguments, the name as a string and its action, so one spelling gives each item
// its object name and callback: NORV_COMMAND(Exit) becomes "Exit", [this] { (void)Exit(); }.
#define NORV_COMMAND(name) #name, NORV_ACTION(name)

namespace norv {

namespace {

QKeySequence Ctrl(char letter) {
  // The letter is cast straight to a Qt::Key, which matches Qt's key codes for upper-case ASCII
  // letters such as 'F' or 'N'.
  return QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(letter)));
}

// The manual pairing dialog run modally; true when "Done" stored the round.
ManualPairingRunner ManualPairingDialogRunner(Session& s, QWidget* parent) {
  // The session is captured by reference and must outlive the runner; each call builds a fresh
  // dialog in the mode asked for.
  return [&s, parent](ManualPairingMode mode) {
    ManualPairingDlg dialog(s.tournament, s.players, mode, parent);
    return dialog.exec() == QDialog::Accepted;
  };
}

// A dialog of the Standing menu run modally; false when its last write failed,
// so that no stale file is shown.
template <class Dialog>
[[nodiscard]] bool RunStandingDialog(const Session& s, QWidget* parent) {
  Dialog dialog(s.tournament, s.players, parent);
  dialog.exec();
  // The exec result is not looked at: only whether the last write failed decides, so a dialog
  // closed after a good write still gets its file shown.
  return !dialog.WriteFailed();
}

}  // namespace

NorvMain::NorvMain(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), life_(session) {
  setWindowTitle(QString::fromUtf8(kVersionText));
  resize(1000, 700);
  // Children may not collapse; stretch factors of 83:17 and starting sizes of 8300:1700 give the
  // tabs about 83% of the height.
  spls = new QSplitter(Qt::Vertical, this);
  spls->setObjectName(QStringLiteral("spls"));
  spls->setChildrenCollapsible(false);
  tabs = new QTabWidget(spls);
  console = new NorvConsoleFrame(session_, spls);
  spls->addWidget(tabs);
  spls->addWidget(console);
  spls->setStretchFactor(0, 83);
  spls->setStretchFactor(1, 17);
  spls->setSizes({8300, 1700});
  setCentralWidget(spls);
  // The order matters: WirePanels connects tab1, tab3 and the console, which SetupTabs and the
  // lines above create.
  SetupMenuBar();
  SetupTabs();
  WirePanels();
  // The filter sees the events of every object in the application, which eventFilter needs in
  // order to catch ShortcutOverride in whichever field has the focus.
  qApp->installEventFilter(this);
}

NorvMain::~NorvMain() = default;

namespace {
std::vector<std::string> Locations(QStandardPaths::StandardLocation location) {
  std::vector<std::string> folders;
  for (const QString& folder : QStandardPaths::standardLocations(location))
    folders.push_back(folder.toStdString());
  return folders;
}

// A desktop without a file manager is told at once: its launcher would try every
// program it knows (web browsers too) for seconds before it gives up.
bool DesktopShowsFolders() {
  // DesktopOpens is asked about the folder MIME type, with the standard application and generic
  // configuration folders as the places to look.
  return DesktopOpens("inode/directory", {Locations(QStandardPaths::ApplicationsLocation),
                                          Locations(QStandardPaths::GenericConfigLocation)});
}

// xdg-open hands the folder to the desktop's own file manager, as Qt itself
// does on most desktops; unlike Qt, it is waited for, without blocking, since
// only its exit code says that no program could show the folder (Qt would
// report a start as a success). Without it, Qt's own way.
void OpenWithDesktop(const QUrl& url, std::function<void()> failed) {
  // Returning failed() runs the callback and ends here, without starting any process.
  if (!DesktopShowsFolders()) return failed();
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (launcher.isEmpty()) {
    // Without xdg-open, openUrl's false result is the only sign of failure.
    if (!QDesktopServices::openUrl(url)) failed();
    return;
  }
  // The process is parented to the application so it outlives this function; each path that ends
  // it calls deleteLater.
  auto* process = new QProcess(qApp);
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     // A crash and a non-zero exit code both count as no program having shown the
                     // folder.
                     if (status != QProcess::NormalExit || code != 0) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, failed](QProcess::ProcessError error) {
                     // Other errors, such as a crash, are followed by finished, which reports them
                     // and deletes the process; only a failed start, after which finished never
                     // comes, is handled here.
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     process->deleteLater();
                   });
  // The folder's local path is the launcher's only argument.
  process->start(launcher, {url.toLocalFile()});
}
}  // namespace

NorvMain::FolderOpenerFunction& NorvMain::FolderOpener() {
  // A function-local static: assigning another function through this reference changes the opener
  // for every later OpenFolderInBrowser.
  static FolderOpenerFunction opener = OpenWithDesktop;
  return opener;
}

// ---- layout and menus

void NorvMain::SetupMenuBar() { MainMenu(); }

void NorvMain::MainMenu() {
  // One entry per top menu: its label, object name, shortcut letter (0 for none) and the member
  // function that fills it.
  struct Top {
    const char* label;
    const char* name;
    char key;
    void (NorvMain::*build)(QMenu*);
  };
  // Ctrl+X opens Standing only: a key bound twice fires neither in Qt.
  const Top tops[] = {{"File", "FileMenu", 'F', &NorvMain::FileMenu},
                      {"Standing", "StandingMenu", 'X', &NorvMain::StandingMenu},
                      {"Extras", "ExtrasMenu", 0, &NorvMain::ExtrasMenu},
                      {"Rating Report", "RatingReportMenu", 'R', &NorvMain::RatingReportMenu},
                      {"Help", "HelpMenu", 'H', &NorvMain::HelpMenu}};
  // Menus are added in the array's order, which becomes their order on the menu bar.
  for (const Top& top : tops) {
    QMenu* menu = menuBar()->addMenu(QtrLabel(top.label));
    menu->setObjectName(QString::fromLatin1(top.name));
    (this->*top.build)(menu);
    if (top.key) {
      // menuKeys_ records each menu key, so MenuKeyOverrides can claim it from a focused field.
      menuKeys_.append(Ctrl(top.key));
      auto* shortcut = new QShortcut(Ctrl(top.key), this);
      connect(shortcut, &QShortcut::activated, this,
              [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    }
  }
}

void NorvMain::FileMenu(QMenu* m) {
  items_.Item(m, QtrLabel("New Tournament"), NORV_COMMAND(NewTournament), Ctrl('N'),
              Norv5Img::newTourn());
  items_.Item(m, QtrLabel("Open Tournament"), NORV_COMMAND(OpenTournament), Ctrl('O'),
              Norv5Img::CtrlOpen());
  items_.Item(m, QtrLabel("Save Tournament"), NORV_COMMAND(SaveTournament), Ctrl('S'),
              Norv5Img::CtrlSave());
  m->addSeparator();
  FillExportMenu(items_, items_.Submenu(m, QtrLabel("Export"), "ExportMenu"),
                 {.allPlayers = NORV_ACTION(ExportPlayersCsv),
                  .tournament = NORV_ACTION(ExportTournament),
                  .selectedPlayer = NORV_ACTION(ExportSelectedPlayer)});
  FillConnectDatabaseMenu(items_,
                          items_.Submenu(m, QtrLabel("Connect Database"), "ConnectDatabaseMenu",
                                         Norv5Img::registered()),
                          [this](RatingListKind kind) { ConnectDatabase(kind); });
  m->addSeparator();
  DangerousMenu(
      items_.Submenu(m, QtrLabel("Dangerous Stuff!"), "DangerousMenu", Norv5Img::danger()));
  m->addSeparator();
  items_.Item(m, QtrLabel("Exit"), NORV_COMMAND(Exit), Ctrl('E'));
}

void NorvMain::DangerousMenu(QMenu* m) {
  items_.Item(m, QtrLabel("Modify Tournament"), NORV_COMMAND(ModifyTournament));
  items_.Item(m, QtrLabel("Load Round"), NORV_COMMAND(LoadRound));
  items_.Item(m, QtrLabel("Reset Tournament"), NORV_COMMAND(ResetTournament));
  items_.Item(m, QtrLabel("Delete Round"), NORV_COMMAND(DeleteRound));
  items_.Item(m, QtrLabel("Reopen Registration"), NORV_COMMAND(ReopenRegistration));
}

void NorvMain::StandingMenu(QMenu* m) {
  FillStandingMenu(items_, m,
                   {.sortedCrossTable = NORV_ACTION(SortedCrossTable),
                    .rankByRatingGroup = NORV_ACTION(RankByRatingGroup),
                    .rankByDateGroup = NORV_ACTION(RankByDateGroup),
                    .missingPointScore = NORV_ACTION(MissingPointScore),
                    .assignPrizes = NORV_ACTION(AssignPrizes),
                    .rankFederations = NORV_ACTION(RankFederations),
                    .rankCategories = NORV_ACTION(RankCategories),
                    .rankGroups = NORV_ACTION(RankGroups)});
}

void NorvMain::ExtrasMenu(QMenu* m) {
  items_.Item(m, QtrLabel("Set Groups for accelerated pairing"),
              NORV_COMMAND(SetAcceleratedGroups));
  m->addSeparator();
  items_.Item(m, QtrLabel("Set Groups for multisection tournament"),
              NORV_COMMAND(SetMultisectionGroups));
  m->addSeparator();
  items_.Item(m, QtrLabel("Print registered players"), NORV_COMMAND(PrintRegisteredPlayers), {},
              Norv5Img::CtrlPrint());
  items_.Item(m, QtrLabel("Backup *.nrv file"), NORV_COMMAND(BackupFile));
  items_.Item(m, QtrLabel("Find Duplicate Player"), NORV_COMMAND(FindDuplicatePlayers));
  LanguageMenu(items_.Submenu(m, QtrLabel("Select Language"), "LanguageMenu"));
  items_.Item(m, QtrLabel("Make badge"), NORV_COMMAND(MakeBadge));
  items_.Item(m, QtrLabel("Make large badge"), NORV_COMMAND(MakeLargeBadge));
  items_.Item(m, QtrLabel("Set memo message"), NORV_COMMAND(SetMemo));
  items_.Item(m, QtrLabel("Round Robin Calendar"), NORV_COMMAND(RoundRobinCalendar));
  items_.Item(m, QtrLabel("Add External Pairing Engine"), NORV_COMMAND(AddExternalEngine));
  m->addSeparator();
  AddFolderItems(items_, m, session_.tournament,
                 {.openWorkingDirectory = NORV_ACTION(OpenWorkingDirectory),
                  .openWwwDirectory = NORV_ACTION(OpenWwwDirectory),
                  .wwwSiteManager = NORV_ACTION(WwwSiteManager)});
}

void NorvMain::LanguageMenu(QMenu* m) {
  const char* languages[] = {"English", "Italian", "German",     "French",
                             "Spanish", "Russian", "Portuguese", "Danish"};
  // An exclusive group, so at most one language shows a mark.
  auto* chosen = new QActionGroup(m);
  // Items are numbered 1..8 in the order of the languages array; SetLanguage and LanguageCode take
  // the same numbers.
  for (int n = 1; n <= 8; ++n) {
    QAction* item =
        items_.Item(m, QtrLabel(languages[n - 1]), "SetLanguage", [this, n] { SetLanguage(n); });
    item->setCheckable(true);
    item->setActionGroup(chosen);
  }
  // The mark follows the language chosen last, in force from the next start.
  connect(m, &QMenu::aboutToShow, this, [this, m] {
    const Language language = LanguageFromCode(session_.tournament.language);
    const QList<QAction*> items = m->actions();
    // Language values are compared on both sides, not raw codes, so the stored code and the item's
    // code need only name the same language.
    for (int n = 1; n <= items.size(); ++n)
      items[n - 1]->setChecked(LanguageFromCode(TournamentLifecycle::LanguageCode(n)) == language);
  });
}

void NorvMain::RatingReportMenu(QMenu* m) {
  FillRatingReportMenu(items_, m,
                       {.fide = {.ratingReport = NORV_ACTION(RatingReportToFide),
                                 .ratingVariation = NORV_ACTION(RatingVariation),
                                 .historyCard = NORV_ACTION(HistoryCard),
                                 .findNorm = NORV_ACTION(FindNorm),
                                 .normCertificate = NORV_ACTION(FideNormCertificate),
                                 .statistics = NORV_ACTION(Statistics)},
                        .fsi = {.generateEloFile = NORV_ACTION(GenerateEloFile),
                                .arbiterReport = NORV_ACTION(FsiArbiterReport),
                                .masterNormCertificate = NORV_ACTION(MasterNormCertificate),
                                .provincialLists = NORV_ACTION(ProvincialLists),
                                .regionalLists = NORV_ACTION(RegionalLists),
                                .membershipCheck = NORV_ACTION(MembershipCheck),
                                .newMembersList = NORV_ACTION(NewMembersList),
                                .eloForecast = NORV_ACTION(EloForecast)},
                        .uscf = {.processSection = NORV_ACTION(UscfProcessSection),
                                 .allSectionsReport = NORV_ACTION(UscfAllSectionsReport)},
                        .ecf = {.processSection = NORV_ACTION(EcfProcessSection),
                                .gradeConversion = NORV_ACTION(EcfGradeConversion)}});
}

void NorvMain::HelpMenu(QMenu* m) {
  items_.Item(m, QtrLabel("Content"), NORV_COMMAND(HelpContent));
  m->addSeparator();
  items_.Item(m, QtrLabel("About"), NORV_COMMAND(About));
}

void NorvMain::SetupTabs() {
  NorvTab1::SetImageProvider([](const QString& name) { return Norv5Img::Get(name); });
  tab1 = new NorvTab1(session_.registration, tabs);
  tab1->setObjectName(QStringLiteral("NorvTab1"));
  tab3 = new NorvTab3(session_, tabs);
  tab4 = new NorvTab4(session_.tournament, session_.players, tabs);
  tab4->setObjectName(QStringLiteral("NorvTab4"));
  // The labels keep their blanks: they are the translation keys.
  tabs->addTab(tab1, Qtr("  Players Archive  "));
  tabs->addTab(tab3, Qtr("  Round Manager "));
  tabs->addTab(tab4, Qtr("  Output  "));
}

void NorvMain::WirePanels() {
  // Each wired button runs its command under a busy cursor; the BusyCursor object lives exactly as
  // long as the command runs.
  const auto wire = [this](QPushButton* button, void (NorvMain::*command)()) {
    connect(button, &QPushButton::clicked, this, [this, command] {
      const BusyCursor busy;
      (this->*command)();
    });
  };
  wire(tab3->btnAuto, &NorvMain::AutomaticPairing);
  wire(tab3->btnManual, &NorvMain::ManualPairing);
  wire(tab3->btnModify, &NorvMain::ModifyPairing);
  wire(tab3->btnPrint, &NorvMain::PrintPairing);
  wire(tab3->btnnotes, &NorvMain::SetMemo);
  wire(tab1->btnClose, &NorvMain::CloseRegistration);
  connect(tab3, &NorvTab3::resultsUpdated, this, [this] { UpdateStatus(Tr("Update results")); });
  connect(console->browser, &DatabaseBrowser::closeRequested, this, [this] { CloseDatabase(); });
  // The import has joined the registration list: the tab shows it.
  connect(console->browser, &DatabaseBrowser::playerImported, this, [this] { tab1->Refresh(); });
  // The registration list's double click opens the cross-table editor; the round
  // manager's scores follow an accepted change.
  tab1->crossTableEditor = [this](int playerId) {
    // The editor works on the whole session; only an accepted change refills the round manager's
    // board list.
    ModifyCrossTableDlg dialog(session_, playerId, this);
    if (dialog.exec() == QDialog::Accepted) tab3->FillBoardList();
  };
  // A norm certificate opens in a document window of its own.
  FIDECertificate::DocumentOpener() = [&tournament = session_.tournament](const QString& path) {
    UWord::OpenNew(tournament, path);
  };
  // The life cycle's hooks are wired last, after every panel they call exists.
  WireLifecycle();
}

// ---- status

// The panel's count follows the log.
void NorvMain::UpdateStatus(const std::string& action) {
  session_.registration.UpdateStatus(action);
}

// ---- closing

// The life cycle's Exit: its question, and the save of "Save-Exit" (a failed
// save keeps the window).
bool NorvMain::ConfirmExit() { return life_.Exit(); }

void NorvMain::Exit() {
  // exitAgreed_ tells closeEvent that the question was answered already, so close() does not ask
  // it a second time.
  if (!ConfirmExit()) return;
  exitAgreed_ = true;
  close();
}

void NorvMain::closeEvent(QCloseEvent* event) {
  // The document windows end with the program: each asks for its unsaved edits.
  if ((exitAgreed_ || ConfirmExit()) && UWord::CloseAll()) {
    event->accept();
  } else {
    event->ignore();
  }
  // Reset whatever the outcome, so a later close from the window's own button asks again.
  exitAgreed_ = false;
}

// ---- keyboard

bool NorvMain::EnterAddsDatabasePlayer() const {
  // Only Enter typed in the database browser itself: an edit field, a list or
  // a button elsewhere keeps its own use of the key.
  const QWidget* focus = focusWidget();
  // All four must hold: the browser is shown, a line is selected, and a focus widget exists inside
  // the console; otherwise QMainWindow gets the key.
  return console->IsBrowserShown() && console->HasSelectedLine() && focus &&
         console->isAncestorOf(focus);
}

void NorvMain::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && EnterAddsDatabasePlayer()) {
    AddDatabasePlayers();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool NorvMain::MenuKeyOverrides(const QObject* watched, QKeyCombination key) const {
  const QKeySequence sequence(key);
  const auto* widget = qobject_cast<const QWidget*>(watched);
  // A widget of another window, such as a dialog, keeps every key, and only keys registered as
  // menu keys are claimed.
  if (!widget || widget->window() != this || !menuKeys_.contains(sequence)) return false;
  // Walking up from the focused widget to this window: any widget on the way that owns an action
  // with the same shortcut and a context narrower than the window keeps the key.
  for (; widget && widget != this; widget = widget->parentWidget())
    for (const QAction* action : widget->actions())
      if (action->shortcut() == sequence && action->shortcutContext() != Qt::WindowShortcut)
        return false;
  return true;
}

bool NorvMain::eventFilter(QObject* watched, QEvent* event) {
  // Left unclaimed, the key goes to the menu bar's shortcut rather than to the
  // field that has the focus.
  if (event->type() == QEvent::ShortcutOverride &&
      MenuKeyOverrides(watched, static_cast<QKeyEvent*>(event)->keyCombination()))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

// ---- commands built here

void NorvMain::HelpContent() { Dialogs().Information("Please refer to the user manual"); }

void NorvMain::About() {
  // The About text is built as QTF with each shown value escaped; only the framework line is fixed
  // text.
  const std::string qtf = std::string("[s0;=*@(0.0.255)5 ") + EscapeQtf(kVersionText) + "&]" +
                          "[s0;= " + EscapeQtf(ProductSiteAddress) + "&]" +
                          "[s0;= " + EscapeQtf(kAuthorLine) + "&]" +
                          "[s0;= " + EscapeQtf(kAuthorEmail) + "&]" + "[s0;=5 &]" +
                          "[s0;= Norv uses the Crossplatform GUI library Qt&]" +
                          "[s0;= " + EscapeQtf(kFrameworkSiteAddress) + "]";
  Dialogs().Information(qtf);
}

void NorvMain::OpenFolderInBrowser(const std::string& folderText) {
  const std::string folder = FolderForBrowser(folderText);
  // A folder that is gone, or a desktop with nothing to show it, is said so,
  // with the folder for the arbiter to open by other means.
  if (folder.empty()) {
    Dialogs().Exclamation(Tr("Unable to enter in the specified folder") + "&" +
                          EscapeQtf(folderText));
    return;
  }
  // The failure callback captures the folder by value, since the opener may call it after this
  // method has returned.
  FolderOpener()(QUrl::fromLocalFile(QString::fromStdString(folder)), [folder] {
    Dialogs().Exclamation(Tr("No file manager could open the folder") + "&" + EscapeQtf(folder));
  });
}

void NorvMain::OpenWorkingDirectory() { OpenFolderInBrowser(session_.tournament.tournamentFolder); }

void NorvMain::OpenWwwDirectory() { OpenFolderInBrowser(session_.tournament.webFolder); }

bool NorvMain::SaveTournament() { return life_.SaveTournament(); }

// ---- life cycle

void NorvMain::WireLifecycle() {
  // Each hook lets the life cycle act on a panel without knowing the panel's class.
  LifecycleHooks& h = life_.hooks;
  h.showPlayerList = [this] { tab1->Refresh(); };
  h.clearMask = [this] { tab1->ClearMask(); };
  h.runTournamentDialog = [this](TournamentDialogMode mode) {
    NewTournamentDlg dialog(session_, mode, this);
    dialog.exec();
  };
  h.runMemoDialog = [this] {
    Memo dialog(session_.tournament, this);
    dialog.exec();
  };
  h.setMemoImage = [this](bool due) {
    // The notes button shows a filled note when a memo is due and a blank one otherwise.
    tab3->btnnotes->setIcon(due ? Norv5Img::note() : Norv5Img::noteblank());
  };
  // Only the list: the round selector is set by each command (Reopen shows 1).
  h.clearBoardList = [this] { tab3->arrp->setRowCount(0); };
  h.setRound = [this](int round) { tab3->SetRound(round); };
  h.showRound = [this](int round) {
    tab3->SetRound(round);
    tab3->ShowRound();
  };
  // Index 1 is the Round Manager, following the order of the tabs added in SetupTabs.
  h.selectRoundManagerTab = [this] { tabs->setCurrentIndex(1); };
  h.clearOutputTab = [this] { tab4->Clear(); };
  h.setAcceleratedGroups = [this] { SetAcceleratedGroups(); };
  h.setWindowTitle = [this](const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
  };
}

// Each of these menu commands forwards unchanged to the life cycle, which asks its questions and
// calls the hooks wired above.
void NorvMain::NewTournament() { life_.NewTournament(); }
void NorvMain::OpenTournament() { life_.OpenTournament(); }
void NorvMain::ModifyTournament() { life_.ModifyTournament(); }
void NorvMain::LoadRound() { life_.LoadRound(); }
void NorvMain::ResetTournament() { life_.ResetTournament(); }
void NorvMain::DeleteRound() { life_.DeleteRound(); }
void NorvMain::ReopenRegistration() { life_.ReopenRegistration(); }
void NorvMain::BackupFile() { life_.BackupFile(); }
void NorvMain::SetMemo() { life_.SetMemo(); }
void NorvMain::SetLanguage(int item) { life_.SetLanguage(item); }
void NorvMain::CloseRegistration() { life_.CloseRegistration(); }

// ---- registration and rating lists

void NorvMain::PrintRegisteredPlayers() {
  PrintTableDlg dialog(session_.registration, this);
  dialog.exec();
}

void NorvMain::FindDuplicatePlayers() { tab1->FindDuplicatePlayers(); }
void NorvMain::AddPlayer() { tab1->AddPlayer(); }
void NorvMain::ModifyPlayer() { tab1->ModifyPlayer(); }
void NorvMain::RemovePlayer() { tab1->RemovePlayer(); }

void NorvMain::ConnectDatabase(RatingListKind kind) {
  // The opened list goes to the console's database browser.
  ChooseAndOpenRatingList(this, session_.tournament, *console->browser, kind);
}

void NorvMain::CloseDatabase() {
  // The console goes back to the log, and the status shows the selected player again.
  console->ShowLog();
  UpdateStatus(session_.registration.SelectedPlayerText());
}

void NorvMain::AddDatabasePlayers() { console->browser->HandleEnter(); }

// ---- exports: the list is stored (in id order) first, so the tab shows it again.

void NorvMain::ExportPlayersCsv() {
  // Told already; the list is shown again all the same.
  (void)RunExportPlayersCsv(session_.registration);
  tab1->Refresh();
}

void NorvMain::ExportTournament() {
  // The tab is refreshed whether or not anyone can be exported; the export dialog opens only when
  // someone can.
  const bool anyone = RunPrepareTournamentExport(session_.registration);
  tab1->Refresh();
  if (!anyone) return;
  NewTournamentDlg dialog(session_, TournamentDialogMode::Export, this);
  dialog.exec();
}

void NorvMain::ExportSelectedPlayer() {
  // Told already; the list is shown again all the same.
  (void)RunExportSelectedPlayer(session_.registration);
  tab1->Refresh();
}

void NorvMain::ExportExchangeXml() {
  // Told already; the list is shown again all the same.
  (void)RunExportExchangeXml(session_.registration);
  tab1->Refresh();
}

// ---- pairing

PairingWindow NorvMain::PairingWindowOfThis() {
  // Starts from the life cycle's hooks, then replaces the round display and the clearing of the
  // output.
  PairingWindow window(life_.hooks);  // the memo and the list as wired there
  // The paired round shown, with the keys on its first board: the first result
  // typed goes there, and a space no longer presses the pairing's button again.
  window.showRound = [this](int round) {
    life_.hooks.showRound(round);
    tab3->FocusBoardList();
  };
  window.clearOutput = [this] { tab4->ClearText(); };
  return window;
}

void NorvMain::AutomaticPairing() {
  EngineWaitDialog waiter(this);
  // The waiter is registered only while the pairing runs and is cleared afterwards, so nothing
  // later reaches the dialog after it is destroyed.
  SetProcessWaiter(&waiter);
  (void)RunAutomaticPairing(session_, PairingWindowOfThis());  // a refusal has told why
  SetProcessWaiter(nullptr);
}

void NorvMain::ManualPairing() {
  (void)RunManualPairing(session_, PairingWindowOfThis(),
                         ManualPairingDialogRunner(session_, this));  // told
}

// The round modified is the one the round manager shows now.
void NorvMain::ModifyPairing() {
  (void)RunModifyPairing(session_, PairingWindowOfThis(), tab3->ShownRound(),
                         ManualPairingDialogRunner(session_, this));  // a refusal has told why
}

void NorvMain::SetAcceleratedGroups() {
  // Show tells a refusal and gives false, so the dialog opens only for an accelerated tournament.
  if (!Show(AcceleratedGroups::TournamentIsAccelerated(session_.tournament))) return;
  AcceleratedRound dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::ShowInOutputTab(const std::string& path) {
  // An empty path means there is no file to show, so the tab is left alone.
  if (path.empty()) return;
  // Index 2 is the Output tab; it is shown before the question, so the arbiter sees the text at
  // stake.
  tabs->setCurrentIndex(2);
  // The report is written; text typed over the one shown is not dropped unasked.
  if (!tab4->AgreeToReplace()) return;
  // currentPath is set before the file is shown, so the tab knows which file its text belongs to.
  tab4->currentPath = QString::fromStdString(path);
  tab4->ShowTextFile(tab4->currentPath);
}

void NorvMain::RoundRobinCalendar() {
  std::string path;
  if (Show(WriteRoundRobinCalendarFile(session_.tournament, session_.players, path)))
    ShowInOutputTab(path);
}

// ---- FIDE reports

void NorvMain::RatingVariation() { ShowInOutputTab(RatingVariationFile(session_)); }
void NorvMain::HistoryCard() { ShowInOutputTab(HistoryCardFile(session_)); }

void NorvMain::FindNorm() {
  const auto rows = FindNorms(session_);
  // An empty result opens no dialog.
  if (!rows) return;
  FIDEFindNorm finder(session_.tournament, session_.players, *rows, this);
  finder.exec();
}

void NorvMain::FideNormCertificate() {
  if (!FideReportsAvailable(session_)) return;
  FIDECertificate dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::SetMultisectionGroups() {
  if (!Show(GroupAssignment::MaySetGroups(session_.tournament))) return;
  Groups dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::MakeBadge() { tab4->MakeBadge(); }
void NorvMain::MakeLargeBadge() { tab4->MakeLargeBadge(); }

void NorvMain::PrintPairing() {
  // The current round's list, rewritten, printed from the output tab's QTF view.
  if (tab4->ShowOutput(kOutputPairing)) tab4->Print();
}

void NorvMain::AddExternalEngine() {
  PluginPairing dialog(session_.tournament, this);
  dialog.exec();
}

// ---- federation reports

void NorvMain::RatingReportToFide() {
  if (!Show(FideReportFile::CanReport(session_.tournament))) return;
  FIDERatingReport dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::UscfProcessSection() {
  if (!Show(UscfSectionFile::CanReport(session_.tournament))) return;
  USCFSectionReport dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

// Needs no open tournament: the sections are read from their folders.
void NorvMain::UscfAllSectionsReport() {
  USCFReport sections(session_.tournament, this);
  // The event report opens only after the section dialog is accepted, and it starts from that
  // dialog's Event.
  if (sections.exec() != QDialog::Accepted) return;
  USCFTournamentReport event(session_.tournament, sections.Event(), this);
  event.exec();
}

// ---- Standing

void NorvMain::RunStanding(StandingItem item, const std::function<bool()>& dialog) {
  // Three steps in order: the item must be allowed, then its dialog, or without one the plain
  // command, must succeed, and only then is its file, if any, shown.
  if (!StandingItemAllowed(session_, item)) return;
  if (!(dialog ? dialog() : RunStandingItem(session_, item))) return;
  const std::string path = StandingFileToShow(session_, item);
  if (!path.empty()) ShowInOutputTab(path);
}

void NorvMain::SortedCrossTable() { RunStanding(StandingItem::SortedCrossTable); }
void NorvMain::RankByRatingGroup() {
  RunStanding(StandingItem::RatingGroups,
              [this] { return RunStandingDialog<RankRatedGroup>(session_, this); });
}
void NorvMain::RankByDateGroup() {
  RunStanding(StandingItem::DateGroups,
              [this] { return RunStandingDialog<RankDateGroup>(session_, this); });
}
void NorvMain::MissingPointScore() { RunStanding(StandingItem::MissingPointScore); }
void NorvMain::AssignPrizes() {
  RunStanding(StandingItem::HortPrizes,
              [this] { return RunStandingDialog<HortSystem>(session_, this); });
}
void NorvMain::RankFederations() { RunStanding(StandingItem::Federations); }
void NorvMain::RankCategories() { RunStanding(StandingItem::Categories); }
void NorvMain::RankGroups() { RunStanding(StandingItem::Groups); }

// ---- outputs

void NorvMain::WwwSiteManager() {
  FtpWebSiteDlg dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::Statistics() {
  if (!Show(CheckStatistics(session_.tournament))) return;
  ShowInOutputTab(Show(WriteStatisticsFile(session_.tournament, session_.players)));
}

void NorvMain::GenerateEloFile() { GenerateFsiEloFile(session_); }
void NorvMain::EloForecast() { ShowInOutputTab(FsiEloForecastFile(session_)); }
void NorvMain::FsiArbiterReport() {
  // Written straight away, with no dialog.
  FSIRegionale::WriteArbiterReport(session_.tournament, session_.players);
}
void NorvMain::NewMembersList() {
  FSIRegionale::WriteNewMembers(session_.tournament, session_.players);
}

void NorvMain::RegionalLists() {
  if (!FsiRegionalListsAvailable(session_)) return;
  FSIRegionale dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::MasterNormCertificate() {
  if (!FsiMasterCertificateAvailable(session_)) return;
  FSIMasterCertificate dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::MembershipCheck() {
  if (!FsiMembershipCheckAvailable(session_)) return;
  FSICardCheck dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::ProvincialLists() {
  // Unlike the other FSI dialogs, this one opens with no availability check first.
  FSIProvinciale dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::EcfProcessSection() {
  if (!Show(EcfReportForm::TournamentIsRunning(session_.tournament))) return;
  ECFTournamentReport dialog(session_.tournament, session_.players, this);
  dialog.exec();
}

void NorvMain::EcfGradeConversion() {
  // The conversion dialog takes only a parent, with no tournament or players.
  ECFConversion dialog(this);
  dialog.exec();
}

}  // namespace norv
