#pragma once
// The lines of a table's grid as the document paints them: a column of pixels
// down the middle of each column of cells and a row of pixels across the
// middle of each row of cells, and the lines each crosses, as the ink each
// leaves (in pixels of the document: a line of 1 pixel leaves 1 at any scale).
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

namespace norv {

// The ink of each run of dark pixels along a row (across) or a column of the picture.
inline std::vector<double> InkRuns(const QImage& image, bool across, int at, double scale) {
  std::vector<double> runs;
  const int length = across ? image.width() : image.height();
  double ink = 0;
  for (int i = 0; i <= length; ++i) {
    const QRgb pixel =
        i == length ? qRgb(255, 255, 255) : (across ? image.pixel(i, at) : image.pixel(at, i));
    const double dark = (255 - qGray(pixel)) / 255.0;
    if (dark > 0.02) {
      ink += dark;
    } else if (ink > 0) {
      runs.push_back(ink / scale);
      ink = 0;
    }
  }
  return runs;
}

struct TableGrid {
  std::vector<std::vector<double>> down;    // each column of cells, from the top
  std::vector<std::vector<double>> across;  // each row of cells, from the left
};

// The grid of a table whose first row and first column hold no spans and whose
// cells are empty, painted at the scale (1 as on the screen, more as on paper).
inline TableGrid PaintedGrid(const QTextDocument& document, const QTextTable& table, double scale) {
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  const QSizeF size = layout.documentSize() * scale;
  QImage image(size.toSize() + QSize(1, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  layout.draw(&painter, QAbstractTextDocumentLayout::PaintContext());
  painter.end();
  const auto middle = [&](int row, int column) {
    return layout.blockBoundingRect(table.cellAt(row, column).firstCursorPosition().block())
               .center() *
           scale;
  };
  TableGrid grid;
  for (int c = 0; c < table.columns(); ++c)
    grid.down.push_back(InkRuns(image, false, static_cast<int>(middle(0, c).x()), scale));
  for (int r = 0; r < table.rows(); ++r)
    grid.across.push_back(InkRuns(image, true, static_cast<int>(middle(r, 0).y()), scale));
  return grid;
}

}  // namespace norv
