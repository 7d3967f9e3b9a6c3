#include "core/gui/norvmessagebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

#include "core/gui/qtfdocument.h"
#include "core/gui/screenfit.h"

namespace norv {

namespace {
// A message breaks its lines with "&", often followed by a blank ("keep& the
// players"): the blank does not indent the line after the break.
QString MessageHtml(const std::string& qtf) {
  const std::unique_ptr<QTextDocument> document = QtfDocument(qtf);
  for (QTextBlock line = document->begin().next(); line.isValid(); line = line.next()) {
    if (!line.text().startsWith(QLatin1Char(' '))) continue;
    QTextCursor cursor(line);
    cursor.deleteChar();
  }
  return document->toHtml();
}

// The message at the height its text takes at its width, which the box's
// largest size bounds: a longer message (every duplicate name of 999 players)
// scrolls, and the box with its buttons stays on the screen.
class ScrollingMessage : public QScrollArea {
 public:
  ScrollingMessage(QLabel* message, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("messageArea"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(message);
  }

  QSize sizeHint() const override {
    const QWidget* message = widget();
    const int width = message->sizeHint().width();
    const int height = message->heightForWidth(width);
    return {width, height >= 0 ? height : message->sizeHint().height()};
  }
};
}  // namespace

NorvMessageBox::NorvMessageBox(QWidget* parent, const QString& title, const QIcon& picture,
                               const std::string& qtf, const std::vector<QString>& buttons)
    : QDialog(parent) {
  setObjectName(QStringLiteral("NorvMessageBox"));
  setWindowTitle(title);
  setModal(true);
  auto* top = new QHBoxLayout;
  auto* pictureLabel = new QLabel(this);
  pictureLabel->setObjectName(QStringLiteral("picture"));
  pictureLabel->setPixmap(picture.pixmap(48, 48));
  pictureLabel->setAlignment(Qt::AlignTop);
  top->addWidget(pictureLabel);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("message"));
  message_->setTextFormat(Qt::RichText);
  message_->setText(MessageHtml(qtf));
  message_->setWordWrap(true);
  message_->setMinimumWidth(280);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  area_ = new ScrollingMessage(message_, this);
  top->addWidget(area_, 1);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(buttons[i], this);
    const int number = static_cast<int>(i) + 1;
    connect(button, &QPushButton::clicked, this, [this, number] { done(number); });
    row->addWidget(button);
    buttons_.push_back(button);
  }
  if (!buttons_.empty()) {
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(row);
  setMaximumSize(RoomOnScreen(*this));
}

int NorvMessageBox::Run() {
  const int answer = exec();
  return answer >= 1 ? answer : static_cast<int>(buttons_.size());
}

void NorvMessageBox::reject() { done(static_cast<int>(buttons_.size())); }

}  // namespace norv
