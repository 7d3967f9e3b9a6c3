#include "core/gui/qtdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStyle>

#include "core/gui/norv5img.h"
#include "core/gui/norvmessagebox.h"
#include "core/gui/qtr.h"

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

QString BoxTitle() { return QStringLiteral("Norv"); }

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
  return QFileDialog::getOpenFileName(Parent(), QString::fromStdString(title),
                                      QString::fromStdString(folder),
                                      QString::fromStdString(patterns))
      .toStdString();
}

std::string QtDialogs::ChooseSaveFile(const std::string& title, const std::string& folder,
                                      const std::string& patterns) {
  return QFileDialog::getSaveFileName(Parent(), QString::fromStdString(title),
                                      QString::fromStdString(folder),
                                      QString::fromStdString(patterns))
      .toStdString();
}

}  // namespace norv
