#pragma once
// One board of the Modify Colors dialog: board number, both players' score,
// rating, id button and colour picture, on a background that shows a pick.
#include <QWidget>

#include "pairing/commands/boardexchange.h"

class QLabel;
class QPushButton;

namespace norv {

class ColoredRow : public QWidget {
  Q_OBJECT
 public:
  explicit ColoredRow(QWidget* parent = nullptr);

  // Shows the board.
  void Fill(const ExchangeBoard& board);
  // Light green while a player of the row is picked, else white.
  void SetPicked(bool picked);

  QLabel* lblBoard = nullptr;
  QLabel* lblwscr = nullptr;
  QLabel* lblwrtg = nullptr;
  QPushButton* btnwid = nullptr;
  QLabel* wimg = nullptr;
  QLabel* bimg = nullptr;
  QPushButton* btnbid = nullptr;
  QLabel* lblbrtg = nullptr;
  QLabel* lblbscr = nullptr;

 private:
  static void ShowMark(QLabel* picture, ColourMark mark);
};

}  // namespace norv
