/*
 * Draws the edit bar's 16-pixel icons by hand. Each public maker hands a lambda to Painted, which
 * runs it on a transparent square pixmap and wraps the result in a QIcon. Lines gives the shared
 * ruled-text look, and SmallFont builds the fonts that the letter, colour and list icons draw
 * with. No state is kept between calls, so each icon is drawn afresh.
 */
#include "gui/outputs/editbaricons.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace norv {

namespace {

// Every pixmap is this many pixels square, so drawing coordinates run from 0 to 15.
constexpr int kSide = 16;

QIcon Painted(const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(kSide, kSide);
  // The transparent fill keeps every pixel the painting leaves untouched see-through on any bar
  // colour.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paint(painter);
  return QIcon(pixmap);
}

// Text lines from `left` to the right edge, from the top down.
void Lines(QPainter& p, int left, int count) {
  p.setPen(QPen(Qt::black, 1.4));
  // Rows are three pixels apart from y 3: a count of 4 gives lines at 3, 6, 9 and 12.
  for (int i = 0; i < count; ++i) p.drawLine(left, 3 + i * 3, 15, 3 + i * 3);
}

}  // namespace

QFont SmallFont(int pixels, void (QFont::*style)(bool)) {
  QFont font;
  font.setPixelSize(pixels);
  // A null setter leaves the font plain; otherwise the member is called with true, so
  // &QFont::setBold gives a bold font.
  if (style) (font.*style)(true);
  return font;
}

QIcon LetterIcon(const QString& letter, const QFont& font) {
  return Painted([&](QPainter& p) {
    p.setFont(font);
    p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, letter);
  });
}

QIcon AlignmentIcon(Qt::Alignment alignment) {
  return Painted([alignment](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.4));
    for (int i = 0; i < 4; ++i) {
      const int length = alignment == Qt::AlignJustify || i % 2 == 0 ? 14 : 9;
      // For a 9-pixel line, right starts it at 15 - 9 = 6 and centre at (16 - 9) / 2 = 3; any
      // other alignment starts at 1.
      const int left = alignment == Qt::AlignRight     ? 15 - length
                       : alignment == Qt::AlignHCenter ? (16 - length) / 2
                                                       : 1;
      p.drawLine(left, 3 + i * 3, left + length, 3 + i * 3);
    }
  });
}

QIcon ColourToolIcon(const QColor& colour, bool paper) {
  return Painted([&](QPainter& p) {
    if (paper) p.fillRect(QRect(1, 1, 14, 14), colour);
    if (!paper) p.fillRect(QRect(1, 12, 14, 4), colour);
    p.setFont(SmallFont(11, &QFont::setBold));
    // Without paper the letter is raised 2 pixels, so it sits above the 4-pixel bar filled at rows
    // 12 to 15.
    p.drawText(QRect(0, paper ? 0 : -2, kSide, kSide), Qt::AlignCenter, QStringLiteral("A"));
  });
}

QIcon SwatchIcon(const QColor& colour) {
  return Painted([&](QPainter& p) {
    p.setPen(Qt::gray);
    // An invalid colour stands for no colour: a white patch, crossed below by a diagonal.
    p.setBrush(colour.isValid() ? QBrush(colour) : QBrush(Qt::white));
    p.drawRect(1, 1, 13, 13);
    if (!colour.isValid()) p.drawLine(2, 14, 14, 2);
  });
}

QIcon IndentIcon(bool in) {
  return Painted([in](QPainter& p) {
    Lines(p, 7, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The triangles sit left of the lines, which begin at x 7: pointing right for in, left for
    // out.
    const QPolygon right({QPoint(1, 4), QPoint(5, 7), QPoint(1, 10)});
    const QPolygon left({QPoint(5, 4), QPoint(1, 7), QPoint(5, 10)});
    p.drawPolygon(in ? right : left);
  });
}

QIcon ListIcon(bool numbered) {
  return Painted([numbered](QPainter& p) {
    p.setFont(SmallFont(6));
    for (int i = 0; i < 3; ++i) {
      const int y = 3 + i * 5;
      if (numbered) {
        // A 5-by-7 box centred on the row holds the number 1, 2 or 3.
        p.drawText(QRect(0, y - 3, 5, 7), Qt::AlignCenter, QString::number(i + 1));
      } else {
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(2, y), 1, 1);
      }
      p.setPen(QPen(Qt::black, 1.4));
      p.drawLine(6, y, 15, y);
    }
  });
}

QIcon TableIcon() {
  return Painted([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // The grey header row is filled first, so the frame and grid lines drawn after it stay on top.
    p.fillRect(QRect(1, 2, 14, 3), QColor(160, 160, 160));
    p.drawRect(1, 2, 14, 12);
    for (int y : {5, 9}) p.drawLine(1, y, 15, y);
    for (int x : {6, 11}) p.drawLine(x, 2, x, 14);
  });
}

}  // namespace norv
