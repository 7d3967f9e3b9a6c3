#include "gui/toolkit/norvmessagebox.h"

#include <QAbstractListModel>
#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/qtfplain.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/screenfit.h"

namespace norv {

namespace {
// A message of more lines than this is taller than any screen: it scrolls, and
// a label would lay it out whole, several times over, to find its size (some
// 8,000 lines a second). Such a message, or one of more bytes than a few
// screens show, is shown a few lines at a time (LongMessageView).
constexpr int kLongestLabelMessage = 1'000;  // lines
constexpr size_t kLargestLabelMessage = 100'000;
// The lines whose width and height set those of a long message's view.
constexpr int kLinesMeasured = 200;
constexpr int kMessageWidth = 280;

// A message breaks its lines with "&", often followed by a blank ("keep& the
// players"): the blank does not indent the line after the break.
void DropBlanksAfterBreaks(QTextDocument& document) {
  for (QTextBlock line = document.begin().next(); line.isValid(); line = line.next()) {
    if (!line.text().startsWith(QLatin1Char(' '))) continue;
    QTextCursor cursor(line);
    cursor.deleteChar();
  }
}

QString MessageHtml(const std::string& qtf) {
  const std::unique_ptr<QTextDocument> document = QtfDocument(qtf);
  DropBlanksAfterBreaks(*document);
  return document->toHtml();
}

// The message at the height its text takes at its width, which the box's
// largest size bounds: a longer message scrolls, and the box with its buttons
// stays on the screen.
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

// The lines of a message, one a row: each the piece of its QTF that reads
// alone, shown as the label would show it; its plain text to copy.
class MessageLines : public QAbstractListModel {
 public:
  MessageLines(const std::string& qtf, QObject* parent)
      : QAbstractListModel(parent), qtf_(qtf), pieces_(QtfPieces(qtf_)) {
    // Each piece but the first follows a line break (DropBlanksAfterBreaks).
    for (size_t i = 1; i < pieces_.size(); ++i)
      if (pieces_[i].starts_with(' ')) pieces_[i].remove_prefix(1);
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(pieces_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(QtfPlainText(Piece(index.row()), ""));
  }

  std::string Piece(int row) const { return std::string(pieces_[static_cast<size_t>(row)]); }

  // The line laid out in the font at the width (none: as wide as its text).
  std::unique_ptr<QTextDocument> Line(int row, const QFont& font, qreal width = -1) const {
    auto line = std::make_unique<QTextDocument>();
    line->setDefaultFont(font);
    line->setDocumentMargin(0);
    (void)QtfToDocument(Piece(row), *line);  // a line too large for a view shows empty
    DropBlanksAfterBreaks(*line);
    line->setTextWidth(width);
    return line;
  }

 private:
  std::string qtf_;
  std::vector<std::string_view> pieces_;  // of qtf_
};

// Draws the lines in sight, each as its piece of QTF reads; every row as tall
// as the tallest of the first lines.
class MessageLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto& lines = *static_cast<const MessageLines*>(index.model());
    const auto line = lines.Line(index.row(), option.font, option.rect.width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, option.palette.color(QPalette::WindowText));
    context.clip = QRectF(0, 0, option.rect.width(), option.rect.height());
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setClipRect(context.clip);
    line->documentLayout()->draw(painter, context);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {width_, height_};
  }

  // Sets the size of the rows from the first lines.
  void Measure(const MessageLines& lines, const QFont& font) {
    qreal widest = 0, tallest = 0;
    for (int row = 0; row < std::min(lines.rowCount(), kLinesMeasured); ++row) {
      const auto line = lines.Line(row, font);
      widest = std::max(widest, line->idealWidth());
      tallest = std::max(tallest, line->size().height());
    }
    width_ = static_cast<int>(std::ceil(widest));
    height_ = std::max(1, static_cast<int>(std::ceil(tallest)));
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0, height_ = 1;
};

// A message too long for a label (every duplicate name of 999 players, half a
// million lines): only the lines in sight are read and drawn. On the box's
// background, as wide as its first lines and as tall as all of them, which the
// box's largest size bounds.
class LongMessageView : public QListView {
 public:
  LongMessageView(std::unique_ptr<MessageLines> lines, QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("longMessage"));
    auto* delegate = new MessageLineDelegate(this);
    delegate->Measure(*lines, font());
    setItemDelegate(delegate);
    delegate_ = delegate;
    lines->setParent(this);
    setModel(lines.release());
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Window);
  }

  QSize sizeHint() const override {
    const long height = static_cast<long>(model()->rowCount()) * delegate_->Height();
    return {std::max(delegate_->Width(), kMessageWidth) + verticalScrollBar()->sizeHint().width(),
            static_cast<int>(std::min<long>(height, QWIDGETSIZE_MAX))};
  }

 private:
  const MessageLineDelegate* delegate_;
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
  top->addWidget(MakeMessage(qtf), 1);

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

QAbstractScrollArea* NorvMessageBox::MakeMessage(const std::string& qtf) {
  auto lines = std::make_unique<MessageLines>(qtf, nullptr);
  if (lines->rowCount() > kLongestLabelMessage || qtf.size() > kLargestLabelMessage)
    return area_ = longMessage_ = new LongMessageView(std::move(lines), this);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("message"));
  message_->setTextFormat(Qt::RichText);
  message_->setText(MessageHtml(qtf));
  message_->setWordWrap(true);
  message_->setMinimumWidth(kMessageWidth);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return area_ = new ScrollingMessage(message_, this);
}

int NorvMessageBox::Run() {
  const int answer = exec();
  return answer >= 1 ? answer : static_cast<int>(buttons_.size());
}

void NorvMessageBox::reject() { done(static_cast<int>(buttons_.size())); }

}  // namespace norv
