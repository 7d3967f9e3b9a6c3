#include "core/gui/qtdialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/qtfplain.h"

namespace {
// Until the rich-text renderer lands, messages show as plain lines.
QString PlainText(const std::string& qtf) {
  return QString::fromStdString(QtfPlainText(qtf)).trimmed();
}
}  // namespace

void QtDialogs::Exclamation(const std::string& qtf) {
  QMessageBox::warning(parent_, QStringLiteral("Norv"), PlainText(qtf));
}

void QtDialogs::Information(const std::string& qtf) {
  QMessageBox::information(parent_, QStringLiteral("Norv"), PlainText(qtf));
}

bool QtDialogs::YesNo(const std::string& qtf) {
  return QMessageBox::question(parent_, QStringLiteral("Norv"), PlainText(qtf),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

int QtDialogs::Prompt(const std::string& title, const std::string&, const std::string& qtf,
                      const std::vector<std::string>& buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(PlainText(qtf));
  std::vector<QAbstractButton*> made;
  for (const auto& b : buttons)
    made.push_back(box.addButton(QString::fromStdString(b), QMessageBox::ActionRole));
  if (!made.empty()) box.setEscapeButton(made.back());
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return static_cast<int>(i) + 1;
  return static_cast<int>(buttons.size());
}

std::string QtDialogs::ChooseOpenFile(const std::string& title, const std::string& folder,
                                      const std::string& patterns) {
  return QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                      QString::fromStdString(folder),
                                      QString::fromStdString(patterns))
      .toStdString();
}

std::string QtDialogs::ChooseSaveFile(const std::string& title, const std::string& folder,
                                      const std::string& patterns) {
  return QFileDialog::getSaveFileName(parent_, QString::fromStdString(title),
                                      QString::fromStdString(folder),
                                      QString::fromStdString(patterns))
      .toStdString();
}
