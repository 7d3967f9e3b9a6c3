/*
 * The colour-change dialog: BoardExchange holds all working state. The dialog builds one
 * ColoredRow per board once, and its id buttons feed Pick. After every change, ShowPicks redraws
 * the two picked ids, the cost text and every row from that state. Done stores the exchange
 * through the pairing command and closes; Cancel asks first.
 */
#include "gui/pairing/abbinamento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "commands/pairingcommands.h"
#include "core/userdialogs.h"
#include "gui/pairing/coloredrow.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// Height of each row in pixels. For example, board 3 is placed at y = 1 + 26 × 2 = 53.
constexpr int kRowPitch = 26;

// A boxed, bold, centred label at the given pixel size.
QLabel* BorderedLabel(QWidget* parent, int pixelSize) {
  auto* label = new QLabel(parent);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(pixelSize);
  label->setFont(font);
  return label;
}

}  // namespace

Abbinamento::Abbinamento(Session& session, QWidget* parent)
    : QDialog(parent), exchange(session.tournament, session.players), session_(session) {
  setObjectName(QStringLiteral("Abbinamento"));
  setWindowTitle(QStringLiteral("Modify Colors"));
  resize(670, 493);
  auto* heading = new QHBoxLayout;
  heading->addWidget(new QLabel(Qtr("    Board  "), this));
  heading->addWidget(new QLabel(Qtr("   Score       Rating           ID       color      |    "
                                    "color          ID             Rating       Score"),
                                this),
                     1);
  scrollarea = new QScrollArea(this);
  scrollarea->setWidget(BuildRows());
  auto* left = new QVBoxLayout;
  left->addLayout(heading);
  left->addWidget(scrollarea, 1);

  edtw = BorderedLabel(this, 16);
  edtb = BorderedLabel(this, 16);
  lbl = BorderedLabel(this, 12);
  btnVerify = new QPushButton(QtrLabel("Verify Pair"), this);
  btnExchange = new QPushButton(QtrLabel("Exchange Players"), this);
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Cancel"), this);
  auto* picks = new QHBoxLayout;
  picks->addWidget(edtw);
  picks->addWidget(edtb);
  auto* right = new QVBoxLayout;
  right->addSpacing(60);
  right->addWidget(btnVerify);
  right->addSpacing(60);
  right->addLayout(picks);
  right->addWidget(lbl);
  right->addWidget(btnExchange);
  right->addStretch(1);
  right->addWidget(btnDone);
  right->addWidget(btnClose);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  connect(btnVerify, &QPushButton::clicked, this, &Abbinamento::Verify);
  connect(btnExchange, &QPushButton::clicked, this, &Abbinamento::ExchangePlayers);
  connect(btnDone, &QPushButton::clicked, this, &Abbinamento::Done);
  connect(btnClose, &QPushButton::clicked, this, &Abbinamento::reject);
  ShowPicks();
}

QWidget* Abbinamento::BuildRows() {
  auto* content = new QWidget;
  const auto& boards = exchange.Boards();
  // Fixed to the rows' total height, so the scroll area scrolls once they exceed the view.
  content->setFixedSize(485, kRowPitch * static_cast<int>(boards.size()));
  for (const ExchangeBoard& b : boards) {
    auto* row = new ColoredRow(content);
    row->setGeometry(1, 1 + kRowPitch * (b.board - 1), 478, kRowPitch);
    row->Fill(b);
    // The board is captured by value. The code is board × 10 + side, so Black on board 12 is 121.
    connect(row->btnwid, &QPushButton::clicked, this, [this, b] { Pick(b.board * 10); });
    connect(row->btnbid, &QPushButton::clicked, this, [this, b] { Pick(b.board * 10 + 1); });
    rows.push_back(row);
  }
  return content;
}

void Abbinamento::ShowPicks() {
  const auto& first = exchange.Slot(0);
  const auto& second = exchange.Slot(1);
  // An empty slot shows a blank box.
  edtw->setText(first ? QString::number(first->id) : QString());
  edtb->setText(second ? QString::number(second->id) : QString());
  lbl->setText(QString::fromStdString(exchange.CostText()));
  // Every row is refilled because an exchange can change any board. Row i shows Boards()[i] and
  // whether board i + 1 is picked.
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetPicked(exchange.IsPicked(static_cast<int>(i) + 1));
    rows[i]->Fill(exchange.Boards()[i]);
  }
}

void Abbinamento::Pick(int code) {
  // 121 splits into board 12 and side 1.
  exchange.Pick(code / 10, code % 10);
  ShowPicks();
}

void Abbinamento::Verify() { Show(exchange.Verify()); }

void Abbinamento::ExchangePlayers() {
  // The rows are redrawn only when Show reports the exchange done.
  if (Show(exchange.Exchange())) ShowPicks();
}

void Abbinamento::Done() {
  // Stored before the dialog is accepted.
  StoreBoardExchange(session_, exchange);
  accept();
}

void Abbinamento::reject() {
  // Reached from Cancel, the close box and Escape alike. The dialog closes only on Yes.
  if (Dialogs().YesNo(BoardExchange::CancelQuestion())) QDialog::reject();
}

}  // namespace norv
