// makeflagfolder TABLE SMALL_SET LARGE_SET NEUTRAL OUT: fills the program's flag
// folder OUT from the federations' table and two installed flag sets: for each
// federation code, "<code>.png" from the small set and "big_<code>.png" from the
// large one, in lower case. A flag one set lacks is scaled from the other; a
// federation with no country flag gets the neutral picture. Run by the build.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const QSize kSmallSize(16, 11);

struct Federation {
  std::string code;  // lower case
  QString small;     // file in the small set, "" for none
  QString large;     // file in the large set, "" for none
  bool neutral = false;
};

struct Sets {
  QString small, large, neutral, out;
};

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// "-" names no file; a name is looked for in its set as name + ".png".
QString SetFile(const QString& folder, const std::string& name) {
  if (name == "-") return {};
  const QString path = folder + "/" + QString::fromStdString(name) + ".png";
  return QFile::exists(path) ? path : QString();
}

bool ParseLine(const std::string& line, const Sets& sets, Federation& f, std::string& error) {
  std::istringstream in(line);
  std::string code, iso, small, large, extra;
  in >> code >> iso;
  const bool named = static_cast<bool>(in >> small >> large);
  if (code.empty() || iso.empty() || (!named && !small.empty()) || (in >> extra)) {
    error = "malformed line: " + line;
    return false;
  }
  f.code = Lower(code);
  f.neutral = iso == "-";
  if (!named) small = large = Lower(iso);
  f.small = f.neutral ? QString() : SetFile(sets.small, small);
  f.large = f.neutral ? QString() : SetFile(sets.large, large);
  // A country that neither set knows is a slip in the table, not a missing flag.
  if (!f.neutral && f.small.isEmpty() && f.large.isEmpty()) {
    error = "no flag set has " + iso + ": " + line;
    return false;
  }
  return true;
}

bool ReadTable(const char* path, const Sets& sets, std::vector<Federation>& table) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "makeflagfolder: cannot read %s\n", path);
    return false;
  }
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    Federation f;
    std::string error;
    if (!ParseLine(line, sets, f, error) || !seen.insert(f.code).second) {
      std::fprintf(stderr, "makeflagfolder: %s\n",
                   error.empty() ? ("code twice: " + line).c_str() : error.c_str());
      return false;
    }
    table.push_back(f);
  }
  return true;
}

// The part of a large-set picture that the flag covers, without its transparent margin.
QRect OpaqueRect(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 128) box |= QRect(x, y, 1, 1);
  return box.isEmpty() ? image.rect() : box;
}

QImage Shrunk(const QString& largeFile) {
  const QImage large = QImage(largeFile).convertToFormat(QImage::Format_ARGB32);
  return large.copy(OpaqueRect(large))
      .scaled(kSmallSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A small flag blown up into the frame of the large set: the neutral picture's
// shape, so that it stands among the others with the same corners and margin.
QImage Enlarged(const QString& smallFile, const QString& neutralFile) {
  const QImage frame = QImage(neutralFile).convertToFormat(QImage::Format_ARGB32);
  QImage out(frame.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(OpaqueRect(frame), QImage(smallFile));
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, frame);
  p.end();
  return out;
}

bool Copied(const QString& from, const QString& to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

bool WriteFlags(const Federation& f, const Sets& sets) {
  const QString code = QString::fromStdString(f.code);
  const QString small = sets.out + "/" + code + ".png";
  const QString large = sets.out + "/big_" + code + ".png";
  const bool smallDone = !f.small.isEmpty()
                             ? Copied(f.small, small)
                             : Shrunk(f.large.isEmpty() ? sets.neutral : f.large).save(small);
  bool largeDone = false;
  if (!f.large.isEmpty())
    largeDone = Copied(f.large, large);
  else if (!f.small.isEmpty())
    largeDone = Enlarged(f.small, sets.neutral).save(large);
  else
    largeDone = Copied(sets.neutral, large);
  if (!smallDone || !largeDone)
    std::fprintf(stderr, "makeflagfolder: cannot write %s\n", f.code.c_str());
  return smallDone && largeDone;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: makeflagfolder TABLE SMALL_SET LARGE_SET NEUTRAL OUT\n");
    return 2;
  }
  const Sets sets{argv[2], argv[3], argv[4], argv[5]};
  if (QImage(sets.neutral).isNull()) {
    std::fprintf(stderr, "makeflagfolder: cannot read %s\n", argv[4]);
    return 1;
  }
  std::vector<Federation> table;
  if (!ReadTable(argv[1], sets, table)) return 1;
  for (const Federation& f : table)
    if (!WriteFlags(f, sets)) return 1;
  return 0;
}
