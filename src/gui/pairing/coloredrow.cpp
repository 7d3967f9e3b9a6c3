/*
 * Builds one board row of the Modify Colors dialog as a fixed-height strip of ten widgets, laid
 * out left to right: board number, White's score, rating, id button and colour picture, a dash,
 * then Black's picture, id button, rating and score. Fill copies the two sides of an ExchangeBoard
 * into those widgets and turns each side's ColourMark into a small picture. SetPicked repaints the
 * row's background through its palette. Until Fill is called, the constructor shows placeholder
 * pictures on an unpicked background.
 */
#include "gui/pairing/coloredrow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/toolkit/norv5img.h"

namespace norv {

namespace {

// The picture is drawn square, this many pixels on each side.
constexpr int kPictureSize = 19;
const QColor kPickedColour(175, 255, 84);

// Every text and picture cell is bold, centred and of fixed width, so rows built alike keep their
// columns in the same places.
QLabel* BoldLabel(QWidget* parent, int width) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setFixedWidth(width);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// None, and any value the switch does not name, falls through to the neutral picture.
QIcon MarkPicture(ColourMark mark) {
  switch (mark) {
    case ColourMark::WhiteFlexible:
      return Norv5Img::whiteY();
    case ColourMark::WhiteFixed:
      return Norv5Img::whiteN();
    case ColourMark::BlackFlexible:
      return Norv5Img::blackY();
    case ColourMark::BlackFixed:
      return Norv5Img::blackN();
    case ColourMark::None:
      break;
  }
  return Norv5Img::neutral();
}

}  // namespace

ColoredRow::ColoredRow(QWidget* parent) : QWidget(parent) {
  setFixedHeight(24);
  // Without auto-fill, the Window colour that SetPicked sets would not be painted behind the row.
  setAutoFillBackground(true);
  lblBoard = BoldLabel(this, 40);
  lblwscr = BoldLabel(this, 44);
  lblwrtg = BoldLabel(this, 48);
  btnwid = new QPushButton(this);
  btnwid->setFixedWidth(56);
  wimg = BoldLabel(this, 24);
  auto* dash = BoldLabel(this, 24);
  dash->setText(QStringLiteral("-"));
  bimg = BoldLabel(this, 24);
  btnbid = new QPushButton(this);
  btnbid->setFixedWidth(56);
  lblbrtg = BoldLabel(this, 48);
  lblbscr = BoldLabel(this, 43);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 0);
  // The order of this list is the visible left-to-right order of the row.
  for (QWidget* w : std::initializer_list<QWidget*>{lblBoard, lblwscr, lblwrtg, btnwid, wimg, dash,
                                                    bimg, btnbid, lblbrtg, lblbscr})
    layout->addWidget(w);
  // A new row shows these until it is filled.
  ShowMark(wimg, ColourMark::WhiteFlexible);
  ShowMark(bimg, ColourMark::BlackFixed);
  SetPicked(false);
}

void ColoredRow::ShowMark(QLabel* picture, ColourMark mark) {
  picture->setPixmap(MarkPicture(mark).pixmap(kPictureSize, kPictureSize));
}

// Only the two marks go through ShowMark; every number is shown as a plain integer, and the ids
// appear on the buttons.
void ColoredRow::Fill(const ExchangeBoard& board) {
  const ExchangeSide& white = board.side[BoardExchange::kWhite];
  const ExchangeSide& black = board.side[BoardExchange::kBlack];
  lblBoard->setText(QString::number(board.board));
  lblwscr->setText(QString::number(white.score));
  lblwrtg->setText(QString::number(white.rating));
  btnwid->setText(QString::number(white.id));
  ShowMark(wimg, white.mark);
  ShowMark(bimg, black.mark);
  btnbid->setText(QString::number(black.id));
  lblbrtg->setText(QString::number(black.rating));
  lblbscr->setText(QString::number(black.score));
}

void ColoredRow::SetPicked(bool picked) {
  QPalette palette = this->palette();
  // Only the Window role changes, so the row's other palette colours stay as they were.
  palette.setColor(QPalette::Window, picked ? kPickedColour : QColor(Qt::white));
  setPalette(palette);
}

}  // namespace norv
