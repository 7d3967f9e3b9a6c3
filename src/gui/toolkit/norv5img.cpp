/*
 * Serves the 60 icons by index or name from an array built on first use out of SVG resources,
 * registering the resource once before any icon loads. Set replaces an entry in that array, so
 * later Get calls return the replacement. The Ctrl pictures are loaded anew on each call and are
 * kept outside the array.
 */
#include "gui/toolkit/norv5img.h"

#include <array>

// The resource lives in a static library: register it before the first use
// (outside any namespace, as the registration's declaration requires).
static void InitNorvResources() { Q_INIT_RESOURCE(norv); }

namespace norv {

// Declared here so the functions of the unnamed namespace can call it before its definition.
static void EnsureNorvResources();

namespace {
// A name's position is its index: the header's accessors and Find rely on this order.
constexpr std::array<const char*, Norv5Img::kCount> kNames = {
    "imgMaybe", "imgNo",      "imgYes",     "newTourn", "printsel", "registered", "bu",
    "ok",       "accept",     "cancel",     "male",     "female",   "sort",       "danger",
    "add",      "remove",     "question",   "modify",   "manual",   "start",      "computer",
    "verbose",  "modifypair", "colors",     "whiteY",   "blackY",   "neutral",    "whiteN",
    "blackN",   "opendoor",   "exitprog",   "fide",     "uscf",     "ita",        "ecf",
    "note",     "noteblank",  "r10",        "r12",      "r01",      "r01f",       "r10f",
    "r00f",     "rns",        "updaterBIS", "updater",  "rad",      "import",     "pairing",
    "result",   "crosstable", "rlist",      "elovar",   "pcard",    "sgroup",     "bcard",
    "verbose2", "open",       "rtf",        "pdf"};

std::array<QIcon, Norv5Img::kCount>& Icons() {
  static std::array<QIcon, Norv5Img::kCount> icons = [] {
    EnsureNorvResources();
    std::array<QIcon, Norv5Img::kCount> made;
    for (int i = 0; i < Norv5Img::kCount; ++i)
      made[i] = QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kNames[i])));
    return made;
  }();
  return icons;
}

QIcon Common(const char* name) {
  EnsureNorvResources();
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}
}  // namespace

static void EnsureNorvResources() {
  // A function-local static is initialised once, so the registration runs on the first call only.
  static const bool done = [] {
    InitNorvResources();
    return true;
  }();
  (void)done;
}

QIcon Norv5Img::Get(int index) {
  // Find's -1 for an unknown name ends here too, as a null icon.
  if (index < 0 || index >= kCount) return {};
  return Icons()[index];
}

QIcon Norv5Img::Get(const QString& name) { return Get(Find(name)); }

int Norv5Img::Find(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QLatin1String(kNames[i])) return i;
  return -1;
}

QString Norv5Img::Name(int index) {
  return index >= 0 && index < kCount ? QString::fromLatin1(kNames[index]) : QString();
}

void Norv5Img::Set(int index, const QIcon& icon) {
  // An index outside 0..59, including Find's -1, changes nothing.
  if (index >= 0 && index < kCount) Icons()[index] = icon;
}

void Norv5Img::Set(const QString& name, const QIcon& icon) { Set(Find(name), icon); }

QIcon Norv5Img::CtrlOpen() { return Common("ctrl-open"); }
QIcon Norv5Img::CtrlSave() { return Common("ctrl-save"); }
QIcon Norv5Img::CtrlPrint() { return Common("ctrl-print"); }
QIcon Norv5Img::CtrlNew() { return Common("ctrl-new"); }
QIcon Norv5Img::CtrlSaveAs() { return Common("ctrl-saveas"); }

}  // namespace norv
