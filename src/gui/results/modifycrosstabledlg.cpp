/*
 * Edits one player's cross-table entry for a chosen round. CrossTableEdit::ShowRound fills the
 * fields for the typed round, Fields reads them back as CrossTableFields, and "Ok" hands them to
 * ApplyCrossTableEdit together with the session. The drop lists show translated entries while the
 * logic works with the English keys of kResultTexts and kColourTexts; ValueOf and ShowValue
 * convert between the two through the entry index. resultChosen_ records whether the result list
 * was used since the round was loaded, and it travels with the fields.
 */
#include "gui/results/modifycrosstabledlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/resultcommands.h"
#include "core/qtfplain.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/toolkit/droplist.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// Tips are message texts: '&' breaks the line.
QString Tip(const char* key) { return QString::fromStdString(QtfPlainText(Tr(key))); }

using ListTexts = std::array<const char*, 4>;

// Entries are added in key order, so an entry's index is also the index of its English key.
DropList* ListOf(const ListTexts& texts) {
  auto* list = new DropList;
  for (const char* text : texts) list->addItem(Qtr(text));
  return list;
}

// The logic's text of the list's value: the English entry, or the value shown
// without an entry (the code of a result that no entry stands for).
std::string ValueOf(const DropList* list, const ListTexts& texts) {
  // currentIndex is -1 when the list shows a value that matches none of its entries, and then the
  // shown text itself is returned.
  const int index = list->currentIndex();
  return index >= 0 ? texts[index] : list->Value().toStdString();
}

// A value equal to an English key shows that key's translated entry. Any other value, such as a
// result code without an entry, is shown as it stands.
void ShowValue(DropList* list, const ListTexts& texts, const std::string& value) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (value != texts[i]) continue;
    list->SetValue(list->itemText(static_cast<int>(i)));
    return;
  }
  list->SetValue(QString::fromStdString(value));
}

QLineEdit* NumberField(int digits) {
  auto* field = new QLineEdit;
  field->setMaxLength(digits);
  // Two digits allow 0 to 99 and any other width 0 to 999, matching maxLength: the round field
  // takes two digits, the opponent field three.
  field->setValidator(new QIntValidator(0, digits == 2 ? 99 : 999, field));
  return field;
}

}  // namespace

ModifyCrossTableDlg::ModifyCrossTableDlg(Session& session, int player, QWidget* parent)
    : QDialog(parent), session_(session), edit_(player) {
  setWindowTitle(QStringLiteral("Modify the Cross Table"));
  resize(364, 200);
  lblPlayer = new QLabel(QString::fromStdString(edit_.PlayerLabel(session.players)));
  lblPlayer->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); font-weight: bold;"));
  QFont font = lblPlayer->font();
  font.setPixelSize(15);
  lblPlayer->setFont(font);
  edtRound = NumberField(2);
  // The round field starts at the tournament's current round.
  edtRound->setText(QString::number(session.tournament.currentRound));
  edtRound->setToolTip(Tip("Set the round to display all other data"));
  edtOpp = NumberField(3);
  edtOpp->setToolTip(Tip("Game against player 0=BYE&is considered forfeited"));
  edtRes = ListOf(CrossTableEdit::kResultTexts);
  edtRes->setToolTip(Tip("'Null' set the game as 'unplayed'"));
  edtCol = ListOf(CrossTableEdit::kColourTexts);
  edtCol->setToolTip(
      Tip("NO TB should be used with result=1/2.\nIt means no color and no tiebreak"));
  // The result list starts at this key's entry. It stays there unless ShowRound at the end of the
  // constructor loads the round's own result.
  ShowValue(edtRes, CrossTableEdit::kResultTexts, "\xC2\xBD");
  btnOk = new QPushButton(QtrLabel("Ok"));
  btnClose = new QPushButton(QtrLabel("Close"));

  auto* box = new QGroupBox;
  auto* grid = new QGridLayout(box);
  const std::pair<const char*, QWidget*> rows[] = {
      {"Round", edtRound}, {"Opponent", edtOpp}, {"Result", edtRes}, {"Colors", edtCol}};
  int row = 0;
  // The player label spans both columns of row 0, and each field sits beside its label in the rows
  // that follow.
  grid->addWidget(lblPlayer, row++, 0, 1, 2);
  for (const auto& [label, field] : rows) {
    grid->addWidget(new QLabel(QtrLabel(label)), row, 0);
    grid->addWidget(field, row++, 1);
  }
  auto* buttons = ButtonRowAtRight({btnOk, btnClose});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);

  // An emptied field is left alone while the round is typed; "Ok" still checks it.
  connect(edtRound, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each edit of the round text reloads the other fields at once.
    if (!text.isEmpty()) ShowRound();
  });
  // Picking an entry, even the one shown, is a choice of the result.
  connect(edtRes, &QComboBox::activated, this, [this] { resultChosen_ = true; });
  connect(btnOk, &QPushButton::clicked, this, &ModifyCrossTableDlg::Apply);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  // Loads the starting round after the widgets are connected; this also resets resultChosen_ when
  // the round is accepted.
  ShowRound();
}

CrossTableFields ModifyCrossTableDlg::Fields() const {
  CrossTableFields f;
  f.round = edtRound->text().toStdString();
  f.opponent = edtOpp->text().toStdString();
  f.result = ValueOf(edtRes, CrossTableEdit::kResultTexts);
  f.colour = ValueOf(edtCol, CrossTableEdit::kColourTexts);
  f.resultChosen = resultChosen_;
  return f;
}

// The round field is not touched; only the opponent, result and colour change.
void ModifyCrossTableDlg::ShowFields(const CrossTableFields& f) {
  edtOpp->setText(QString::fromStdString(f.opponent));
  ShowValue(edtRes, CrossTableEdit::kResultTexts, f.result);
  ShowValue(edtCol, CrossTableEdit::kColourTexts, f.colour);
}

void ModifyCrossTableDlg::ShowRound() {
  // f carries the current round text into edit_.ShowRound, which fills in the rest. A refused
  // round leaves both the fields and resultChosen_ as they were.
  CrossTableFields f = Fields();
  if (!Show(edit_.ShowRound(session_.tournament, f))) return;
  ShowFields(f);
  // Reset after loading, so a result shown by loading is not taken as the user's choice.
  resultChosen_ = false;
}

void ModifyCrossTableDlg::Apply() {
  // When ApplyCrossTableEdit refuses, the dialog stays open with the fields unchanged.
  if (ApplyCrossTableEdit(session_, edit_, Fields())) accept();
}

}  // namespace norv
