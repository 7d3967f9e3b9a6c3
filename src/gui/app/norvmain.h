#pragma once
// The main window: the three tabs above the database and activity-log frame in
// a vertical splitter, and the menu bar. Every command of the program is a
// method here named as the program names it; the methods stay thin and call the
// logic.
#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <string>

#include "commands/pairingcommands.h"
#include "commands/tournamentlifecycle.h"
#include "core/tournamentstate.h"
#include "gui/toolkit/menuitems.h"
#include "players/ratinglistreader.h"

class QMenu;
class QSplitter;
class QTabWidget;

namespace norv {

class NorvConsoleFrame;
class NorvTab3;
class NorvTab4;

class NorvTab1;
enum class StandingItem;

class NorvMain : public QMainWindow {
  Q_OBJECT
 public:
  // The window of `session`, which outlives it.
  explicit NorvMain(Session& session, QWidget* parent = nullptr);
  ~NorvMain() override;

  // One activity-log row with the action text (translated by the caller where
  // the program translates it) and the registration list's counts; the frame's
  // panel shows the player count of each row.
  void UpdateStatus(const std::string& action);

  // How a folder reaches the system's file browser: `failed` runs, now or
  // once the desktop has answered, when nothing could show it. Tests replace it.
  using FolderOpenerFunction = std::function<void(const QUrl&, std::function<void()> failed)>;
  static FolderOpenerFunction& FolderOpener();

  // ---- File
  void NewTournament();
  void OpenTournament();
  // Nothing while no tournament is defined. False when a save failed.
  [[nodiscard]] bool SaveTournament();
  void ExportPlayersCsv();
  void ExportTournament();
  void ExportSelectedPlayer();
  // Writes "exchangedata.xml" in the tournament folder; no menu item reaches it.
  void ExportExchangeXml();
  void ConnectDatabase(RatingListKind kind);
  void ModifyTournament();
  void LoadRound();
  void ResetTournament();
  void DeleteRound();
  void ReopenRegistration();
  // Asks "Save-Exit", "Exit" or "Cancel" and closes the window accordingly.
  void Exit();
  // ---- Standing
  void SortedCrossTable();
  void RankByRatingGroup();
  void RankByDateGroup();
  void MissingPointScore();
  void AssignPrizes();
  void RankFederations();
  void RankCategories();
  void RankGroups();
  // ---- Extras
  void SetAcceleratedGroups();
  void SetMultisectionGroups();
  void PrintRegisteredPlayers();
  void BackupFile();
  void FindDuplicatePlayers();
  void SetLanguage(int n);
  void MakeBadge();
  void MakeLargeBadge();
  void SetMemo();
  void RoundRobinCalendar();
  void AddExternalEngine();
  void OpenWorkingDirectory();
  void OpenWwwDirectory();
  void WwwSiteManager();
  // ---- Rating Report
  void RatingReportToFide();
  void RatingVariation();
  void HistoryCard();
  void FindNorm();
  void FideNormCertificate();
  void Statistics();
  void GenerateEloFile();
  void FsiArbiterReport();
  void MasterNormCertificate();
  void ProvincialLists();
  void RegionalLists();
  void MembershipCheck();
  void NewMembersList();
  void EloForecast();
  void UscfProcessSection();
  void UscfAllSectionsReport();
  void EcfProcessSection();
  void EcfGradeConversion();
  // ---- Help
  void HelpContent();
  void About();
  // ---- buttons of the panels
  void AddPlayer();
  void ModifyPlayer();
  void RemovePlayer();
  void CloseRegistration();
  void AutomaticPairing();
  void ManualPairing();
  void ModifyPairing();
  void PrintPairing();
  void CloseDatabase();
  void AddDatabasePlayers();

  // The parts of the window.
  QSplitter* spls = nullptr;
  QTabWidget* tabs = nullptr;
  NorvTab1* tab1 = nullptr;  // "  Players Archive  "
  NorvTab3* tab3 = nullptr;
  NorvTab4* tab4 = nullptr;  // "  Output  "
  NorvConsoleFrame* console = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter adds the selected database line while the database browser has it.
  void keyPressEvent(QKeyEvent* event) override;
  // The keys of the menu bar reach it whatever has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bodies of the life-cycle commands; its hooks reach this window.
  Session& session_;
  TournamentLifecycle life_;
  void WireLifecycle();
  void SetupMenuBar();
  void MainMenu();
  void FileMenu(QMenu* menu);
  void DangerousMenu(QMenu* menu);
  void StandingMenu(QMenu* menu);
  void ExtrasMenu(QMenu* menu);
  void LanguageMenu(QMenu* menu);
  void RatingReportMenu(QMenu* menu);
  void HelpMenu(QMenu* menu);
  void SetupTabs();
  void WirePanels();
  [[nodiscard]] bool ConfirmExit();
  bool EnterAddsDatabasePlayer() const;
  // True when `key`, typed in `watched`, is a key of the menu bar that an edit
  // field of this window would otherwise take for itself (Ctrl+X cuts). A panel
  // that gave the key an action of its own (the output tab's Ctrl+N) keeps it.
  bool MenuKeyOverrides(const QObject* watched, QKeyCombination key) const;
  void OpenFolderInBrowser(const std::string& folderText);
  // What a pairing command touches in this window: the memo, the round manager,
  // the registration list, the output tab.
  PairingWindow PairingWindowOfThis();
  // Selects the output tab and shows a report's text file there; nothing for "".
  void ShowInOutputTab(const std::string& path);
  // A Standing menu item: its checks, its work (the dialog's when it has one, which
  // gives false after a failed write), then its file in the output tab.
  void RunStanding(StandingItem item, const std::function<bool()>& dialog = nullptr);

  QList<QKeySequence> menuKeys_;
  MenuItems items_{this, menuKeys_};
  bool exitAgreed_ = false;
};

}  // namespace norv
