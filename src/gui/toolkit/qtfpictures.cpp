// The reader's pictures: PNG data decoded once, kept beside the picture.
#include <QByteArray>
#include <QPixmap>
#include <QTextCursor>
#include <QUrl>
#include <atomic>
#include <cctype>

#include "gui/toolkit/qtfreaderparts.h"

namespace norv {

namespace qtfread {

namespace {

// Each run of the reader names its pictures afresh, so two documents never share a name.
QString NextObjectName() {
  static std::atomic<int> count{0};
  return QStringLiteral("qtf-object-%1").arg(++count);
}

// Where the data of a picture is kept beside it: a scheme of its own, never a file.
QUrl PictureDataUrl(const QString& name) { return QUrl(QStringLiteral("qtf-png:") + name); }

}  // namespace

// "@@format:cx&cy(base64)": a PNG picture shown cx by cy dots; other formats are skipped.
void QtfReader::ReadObject() {
  size_t p = pos_ + 2;
  std::string format;
  while (p < s_.size() && std::isalnum(static_cast<unsigned char>(s_[p])))
    format += static_cast<char>(std::toupper(static_cast<unsigned char>(s_[p++])));
  int cx = 0, cy = 0;
  if (At(p) == ':') {
    ++p;
    cx = ReadMeasure(s_, p);
    if (At(p) == '&' || At(p) == '*') cy = ReadMeasure(s_, ++p);
  }
  while (p < s_.size() && static_cast<unsigned char>(s_[p]) < 0x20 && s_[p] != '\0') ++p;
  std::string_view data;
  if (At(p) == '(') {
    const size_t close = s_.find(')', p);
    const size_t stop = close == std::string::npos ? s_.size() : close;
    data = std::string_view(s_).substr(p + 1, stop - p - 1);
    p = close == std::string::npos ? s_.size() : close + 1;
  }
  pos_ = p;
  if (format == "PNG") InsertPicture(data, cx, cy);
}

void QtfReader::InsertPicture(std::string_view base64, int cx, int cy) {
  const Picture& picture = FindPicture(base64);
  if (picture.name.isEmpty()) return;
  Flush();
  ApplyPendingBreak();
  QTextImageFormat f;
  f.setName(picture.name);
  f.setWidth(cx > 0 ? QtfDotsToPixels(cx) : picture.size.width());
  f.setHeight(cy > 0 ? QtfDotsToPixels(cy) : picture.size.height());
  cursor_.insertImage(f);
}

// A picture is decoded and kept once however often it stands in the document
// (the same flag on every badge), and kept decoded: the layout would decode
// data at every place it stands. An unnamed one when its data is no picture.
const Picture& QtfReader::FindPicture(std::string_view base64) {
  const auto found = pictures_.find(base64);
  if (found != pictures_.end()) return found->second;
  Picture& picture = pictures_[base64];
  const QByteArray png = QByteArray::fromBase64(
      QByteArray::fromRawData(base64.data(), static_cast<qsizetype>(base64.size())));
  QPixmap pixmap;
  if (!pixmap.loadFromData(png, "PNG")) return picture;
  picture.name = NextObjectName();
  picture.size = pixmap.size();
  doc_.addResource(QTextDocument::ImageResource, QUrl(picture.name), pixmap);
  doc_.addResource(QTextDocument::ImageResource, PictureDataUrl(picture.name), png);
  return picture;
}

}  // namespace qtfread

QByteArray QtfPictureData(const QTextDocument& document, const QString& name) {
  const QVariant data =
      document.resource(QTextDocument::ImageResource, qtfread::PictureDataUrl(name));
  return data.userType() == QMetaType::QByteArray ? data.toByteArray() : QByteArray();
}

}  // namespace norv
