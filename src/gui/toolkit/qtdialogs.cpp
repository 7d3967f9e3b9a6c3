#include "gui/toolkit/qtdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include "core/constants.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/norvmessagebox.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {
// Message texts arrive translated; the box renders their QTF.
int Show(QWidget* parent, const QString& title, const QIcon& picture, const std::string& qtf,
         const std::vector<QString>& buttons) {
  NorvMessageBox box(parent, title, picture, qtf, buttons);
  return box.Run();
}

QIcon StandardPicture(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which);
}

QString BoxTitle() { return QString::fromUtf8(kProgramName); }

// Qt's own file selector opens at 624 x 412, where its list cuts the size and
// date of every file.
const QSize kFileDialogSize(900, 560);

// The file selector's sizes and dates as the language chosen at start writes
// them: Qt's list writes them as the desktop's language does, whatever the
// program's. A folder shows no size.
class FileListInLanguage : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kSizeColumn = 1;
    constexpr int kDateColumn = 3;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const bool size = index.column() == kSizeColumn, date = index.column() == kDateColumn;
    if (!files || role != Qt::DisplayRole || !(size || date))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (date) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    // In the units the language names in its own letters ("кБ", not "KiB").
    return files->isDir(file) ? QString()
                              : QLocale().formattedDataSize(files->size(file), 2,
                                                            QLocale::DataSizeTraditionalFormat);
  }
};

QString RunFileDialog(QFileDialog& dialog) {
  SizeFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

std::string ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& title,
                       const std::string& folder, const std::string& patterns) {
  QFileDialog dialog(parent, QString::fromStdString(title), QString::fromStdString(folder),
                     QString::fromStdString(patterns));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  return RunFileDialog(dialog).toStdString();
}

// The window of the innermost DialogOwner; null outside them.
QWidget*& Owner() {
  static QWidget* owner = nullptr;
  return owner;
}

// The table has no "Yes" and "No": the yes/no box says what Qt's own boxes say
// in the language chosen at start.
QString StandardText(QDialogButtonBox::StandardButton which) {
  const QDialogButtonBox box(which);
  return box.button(which)->text();
}

// A prompt's answer given by its English name ("Yes", "No", "Cancel") shows as
// the yes/no box and the other buttons show it in the language chosen at start;
// any other label arrives translated.
QString PromptButton(const std::string& label) {
  if (label == "Yes") return StandardText(QDialogButtonBox::Yes);
  if (label == "No") return StandardText(QDialogButtonBox::No);
  if (label == "Cancel") return QtrLabel(label);
  QString text = QString::fromStdString(label);
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

void SizeFileDialog(QFileDialog& dialog) {
  const QWidget* parent = dialog.parentWidget();
  QSize size = kFileDialogSize;
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size);
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;  // the desktop's own selector lays itself out
  if (!dialog.proxyModel()) dialog.setProxyModel(new FileListInLanguage(&dialog));
  // The places beside the list as wide as their names.
  auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  auto* split = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  if (places && split) {
    const QAbstractItemView* view = places;
    const int wide = view->sizeHintForColumn(0) + 2 * places->frameWidth() +
                     places->verticalScrollBar()->sizeHint().width();
    split->setSizes({wide, size.width() - wide});
  }
  // Size, type and date as wide as their texts, the names taking the rest.
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) {
  QFileDialog dialog(parent, title, start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return RunFileDialog(dialog);
}

DialogOwner::DialogOwner(QWidget* window) : previous_(Owner()) { Owner() = window; }

DialogOwner::~DialogOwner() { Owner() = previous_; }

QWidget* QtDialogs::Parent() const { return Owner() ? Owner() : parent_; }

void QtDialogs::Exclamation(const std::string& qtf) {
  Show(Parent(), BoxTitle(), Norv5Img::danger(), qtf, {QtrLabel("OK")});
}

void QtDialogs::Information(const std::string& qtf) {
  Show(Parent(), BoxTitle(), StandardPicture(QStyle::SP_MessageBoxInformation), qtf,
       {QtrLabel("OK")});
}

bool QtDialogs::YesNo(const std::string& qtf) {
  return Show(Parent(), BoxTitle(), Norv5Img::question(), qtf,
              {StandardText(QDialogButtonBox::Yes), StandardText(QDialogButtonBox::No)}) == 1;
}

int QtDialogs::Prompt(const std::string& title, const std::string& image, const std::string& qtf,
                      const std::vector<std::string>& buttons) {
  std::vector<QString> labels;
  for (const auto& b : buttons) labels.push_back(PromptButton(b));
  QIcon picture = Norv5Img::Get(QString::fromStdString(image));
  if (picture.isNull()) picture = Norv5Img::question();
  return Show(Parent(), QString::fromStdString(title), picture, qtf, labels);
}

std::string QtDialogs::ChooseOpenFile(const std::string& title, const std::string& folder,
                                      const std::string& patterns) {
  return ChooseFile(Parent(), QFileDialog::AcceptOpen, title, folder, patterns);
}

std::string QtDialogs::ChooseSaveFile(const std::string& title, const std::string& folder,
                                      const std::string& patterns) {
  return ChooseFile(Parent(), QFileDialog::AcceptSave, title, folder, patterns);
}

}  // namespace norv
