#pragma once
// "Publish WWW tournament site": the FTP parameters and the web options, the
// local site and its upload. The upload runs on a thread of its own behind a
// progress window with Cancel, so the program's windows keep answering.
#include <QDialog>

#include "outputs/ftpwebsite.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class FtpWebSiteDlg : public QDialog {
  Q_OBJECT
 public:
  // The site of `tournament` and its `players`, which outlive the dialog; its
  // web options are stored in the tournament.
  FtpWebSiteDlg(Tournament& tournament, const PlayerTable& players, QWidget* parent = nullptr);

  // "Done": the fields stored and "wwwdata.txt" saved, then the dialog closes.
  void Done();
  void GenerateLocalSite();
  // Saves the settings and sends the site, then tells how it ended.
  void Publish();

  QGroupBox* dv___1 = nullptr;
  QLabel* dv___0 = nullptr;
  QLineEdit* edtHost = nullptr;
  QLabel* dv___3 = nullptr;
  QLineEdit* edtUser = nullptr;
  QLabel* dv___5 = nullptr;
  QLineEdit* edtPass = nullptr;
  QLabel* dv___7 = nullptr;
  QLineEdit* edtFolder = nullptr;
  QPushButton* btnGenerate = nullptr;
  QPushButton* btnPublish = nullptr;
  QGroupBox* dv___11 = nullptr;
  QCheckBox* optflag = nullptr;
  QLabel* dv___14 = nullptr;
  QLineEdit* edthome = nullptr;
  QLabel* dv___16 = nullptr;
  QLineEdit* edtgame = nullptr;
  QCheckBox* optelonat = nullptr;
  QCheckBox* optelo = nullptr;
  QCheckBox* optpgn = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnDone = nullptr;

  // The settings the fields edit; the password lives here while the dialog is open.
  FtpWebSite site;

 private:
  void BuildFtpBox();
  void BuildPreferenceBox();
  void FillFields();
  // The fields as typed into the settings and the header's web options.
  void StoreFields();
  // The transfer on its own thread; the progress window follows it.
  [[nodiscard]] FtpUploadResult RunUpload(const FtpUploadJob& job);

  Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
