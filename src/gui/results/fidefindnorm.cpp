/*
 * Norm finder dialog: a read-only grid of the given rows, with ColoredStatus painting the four
 * norm columns, above a group box holding CertificateFields. Selecting a row copies its id into
 * the player field. "Generate Certificate" checks the player and requires non-blank norm, place
 * and rate, then calls FIDECertificate::WriteCertificate. fields_ is built after form_ because its
 * widgets take form_ as parent; the member declaration order guarantees this. The dialog holds
 * references to the tournament and player table, so both must outlive it.
 */
#include "gui/results/fidefindnorm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/results/coloredstatus.h"
#include "gui/results/fidecertificate.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"
#include "results/normcertificate.h"
#include "results/ratingtables.h"

namespace norv {

namespace {

// Tooltip for the rate-of-play field, set in MakeForm.
constexpr const char* kRateOfPlayTip =
    "Without increment: minimum time is 2 hours and 30 minutes.\n\nWith increment (minimum of 30 "
    "seconds for move):\nthe minimum time is 2 hours for 60 moves.";

// Clears only the editable flag, so grid cells keep their other default flags and stay selectable.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

FIDEFindNorm::FIDEFindNorm(const Tournament& t, const PlayerTable& players,
                           const std::vector<NormFinderRow>& rows, QWidget* parent)
    : QDialog(parent),
      tournament_(t),
      players_(players),
      form_(new QGroupBox(this)),
      fields_(form_, {"ID Player:", "Type Norm:", "Place of birth:", "Rate of play:"}) {
  setObjectName(QStringLiteral("FIDEFindNorm"));
  // It holds the main window only: the certificates it opens are read and
  // edited beside it while it stays for the next one.
  setWindowModality(Qt::WindowModal);
  // The title carries the tournament's current round; round 7 gives "...at round 7 for norm
  // achievement".
  setWindowTitle(
      QStringLiteral("Performance Rating at round %1 for norm achievement").arg(t.currentRound));
  resize(645, 465);
  // MakeGrid must run first, because it creates grid and the layout and the selection connection
  // below use it.
  MakeGrid(rows);
  btnDone = new QPushButton(QtrLabel("Generate Certificate"), this);
  btnClose = new QPushButton(QtrLabel("Close"), this);
  // The stretch above the buttons pushes them to the bottom of the column beside the form.
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  auto* bottom = new QHBoxLayout;
  // Stretch 1 lets the form take the spare width, while the buttons keep their own width.
  bottom->addWidget(MakeForm(), 1);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  // The grid takes the spare height, and the form row keeps its natural height.
  layout->addWidget(grid, 1);
  layout->addLayout(bottom);

  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnDone, &QPushButton::clicked, this, &FIDEFindNorm::GenerateCertificate);
  connect(grid, &QTableWidget::itemSelectionChanged, this, &FIDEFindNorm::SelectPlayer);
}

void FIDEFindNorm::MakeGrid(const std::vector<NormFinderRow>& rows) {
  // Nine columns: five player columns, then the four norms starting at
  // ColoredStatus::kFirstNormColumn, which is 5.
  grid = new QTableWidget(static_cast<int>(rows.size()), 9, this);
  grid->setObjectName(QStringLiteral("grid"));
  QStringList heads = {Qtr("ID"), Qtr("Name"), Qtr("Cat"), Qtr("Fed"), Qtr("Rating")};
  for (int n = 0; n < kNormTypes; ++n)
    heads << QStringLiteral("%1=%2").arg(QString::fromLatin1(NormNames[n])).arg(NormLimits[n]);
  grid->setHorizontalHeaderLabels(heads);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // One delegate, parented to the grid, is shared by all four norm columns.
  auto* display = new ColoredStatus(grid);
  for (int n = 0; n < kNormTypes; ++n)
    grid->setItemDelegateForColumn(ColoredStatus::kFirstNormColumn + n, display);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const NormFinderRow& row = rows[r];
    const QStringList texts = {QString::number(row.id), QString::fromStdString(row.name),
                               QString::fromStdString(row.title),
                               QString::fromStdString(row.federation), QString::number(row.rating)};
    // The five texts fill columns 0 to 4: ID, Name, Cat, Fed and Rating.
    for (int c = 0; c < texts.size(); ++c) grid->setItem(r, c, Cell(texts[c]));
    for (int n = 0; n < kNormTypes; ++n)
      grid->setItem(r, ColoredStatus::kFirstNormColumn + n, Cell(QString::number(row.norms[n])));
  }
  grid->horizontalHeader()->setHighlightSections(false);
  // Every column as wide as its heading and values, the rest shared by the grid's
  // relative widths: the norm headings show whole whatever the font, and so do
  // the names, the dialog growing for them where a language's headings are wide.
  auto* widths = new RelativeColumnWidths(grid, {2, 14, 3, 3, 4, 5, 5, 5, 5});
  widths->KeepHeldTextsWhole();
  // Sets a minimum width, so the grid cannot shrink below what RelativeColumnWidths reports it
  // needs.
  grid->setMinimumWidth(widths->NeededWidth());
}

QWidget* FIDEFindNorm::MakeForm() {
  form_->setTitle(Qtr("Player details"));
  // The group box takes over the fields' grid layout; the field widgets already have form_ as
  // their parent.
  form_->setLayout(fields_.grid);
  editPlayer = fields_.player;
  editNorm = fields_.norm;
  editBirth = fields_.placeOfBirth;
  editRateofplay = fields_.rateOfPlay;
  // Only this dialog gives the rate field a tip; FIDECertificate puts its tip on the player field
  // instead.
  editRateofplay->setToolTip(QString::fromLatin1(kRateOfPlayTip));
  return form_;
}

void FIDEFindNorm::SelectPlayer() {
  const QList<QTableWidgetItem*> chosen = grid->selectedItems();
  // With single-row selection, clearing the selection returns here and leaves the form as it was.
  if (chosen.isEmpty()) return;
  // Takes column 0, the ID, of the selected row, whichever of its cells was clicked.
  if (const QTableWidgetItem* id = grid->item(chosen.front()->row(), 0))
    editPlayer->setText(id->text());
}

void FIDEFindNorm::GenerateCertificate() {
  // The player is checked first. An empty id reads as 0 and is passed to CheckCertificatePlayer
  // like any other number.
  if (!Show(CheckCertificatePlayer(tournament_, editPlayer->text().toInt()))) return;
  // Blanks alone count as nothing typed.
  const auto given = [](const QString& text) { return !text.trimmed().isEmpty(); };
  // The norm list starts with no entry, so its text stays empty until a norm is picked.
  if (!given(editNorm->currentText())) {
    Dialogs().Exclamation("Select a valid norm (GM, WGM, IM, WIM)");
    return;
  }
  if (!given(editBirth->text())) {
    Dialogs().Exclamation("Enter the place of birth");
    return;
  }
  if (!given(editRateofplay->text())) {
    Dialogs().Exclamation("Enter the rate of play");
    return;
  }
  // Uses the same writing path as FIDECertificate. fields_ owns the widgets checked above, so the
  // request holds those same texts.
  FIDECertificate::WriteCertificate(tournament_, players_, fields_.Request());
}

}  // namespace norv
