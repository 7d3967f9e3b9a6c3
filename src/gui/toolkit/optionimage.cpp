/*
 * Shows a three-state check box as pictures and reads or writes its state as the strings "1", "0"
 * and "". The state is turned into a string by Value and set from one by SetValue. sizeHint and
 * paintEvent lay out the same row: the picture, the gap, then the label, centred on a line as tall
 * as the taller of picture and font.
 */
#include "gui/toolkit/optionimage.h"

#include <QPainter>
#include <QStyle>

#include "gui/toolkit/norv5img.h"

namespace norv {

namespace {
constexpr int kPicture = 16;
constexpr int kGap = 4;
}  // namespace

OptionImage::OptionImage(QWidget* parent, const QString& label) : QCheckBox(label, parent) {
  // Tristate must be on, or Qt would never accept PartiallyChecked as the empty value.
  setTristate(true);
  setCheckState(Qt::Checked);
  // Its own action takes the keyboard focus, so the list's cursor follows it.
  connect(this, &QCheckBox::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
}

std::string OptionImage::Value() const {
  switch (checkState()) {
    case Qt::Checked:
      return "1";
    case Qt::Unchecked:
      return "0";
    default:
      return "";
  }
}

void OptionImage::SetValue(const std::string& value) {
  // Any text other than "" and "1" becomes Unchecked, so "0" and "yes" both read back as "0".
  setCheckState(value.empty() ? Qt::PartiallyChecked : value == "1" ? Qt::Checked : Qt::Unchecked);
}

QSize OptionImage::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  const int textWidth = text().isEmpty() ? 0 : kGap + fm.horizontalAdvance(text());
  // With a 20-pixel font line and the label "Ab" 14 pixels wide, the hint is 16+4+14+2 = 36 by 22.
  return {kPicture + textWidth + 2, std::max(kPicture, fm.height()) + 2};
}

void OptionImage::nextCheckState() {
  switch (checkState()) {
    case Qt::Checked:
      setCheckState(Qt::Unchecked);
      break;
    case Qt::Unchecked:
      setCheckState(Qt::PartiallyChecked);
      break;
    default:
      setCheckState(Qt::Checked);
      break;
  }
}

void OptionImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!testAttribute(Qt::WA_TranslucentBackground)) p.fillRect(rect(), palette().window());
  QIcon picture;
  // While pressed, the empty state already shows imgYes, the state the click will give.
  if (checkState() == Qt::PartiallyChecked)
    picture = isEnabled() && isDown() ? Norv5Img::imgYes() : Norv5Img::imgMaybe();
  else
    picture = checkState() == Qt::Checked ? Norv5Img::imgYes() : Norv5Img::imgNo();
  const int lineHeight = std::max(kPicture, fontMetrics().height());
  // With a height of 22 and a line of 20, top is 1 and the picture starts at 1+(20-16)/2 = 3.
  const int top = (height() - lineHeight) / 2;
  picture.paint(&p, QRect(0, top + (lineHeight - kPicture) / 2, kPicture, kPicture));
  if (!text().isEmpty()) {
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(kPicture + kGap, top, width() - kPicture - kGap, lineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, text());
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace norv
