/*
 * A date field: a line edit with a drop-down button whose menu holds a calendar. Dates pass
 * between the two through DateFormat: a calendar click writes the formatted date and closes the
 * menu, and opening the menu selects the date the text scans to. changed is emitted after a
 * calendar pick or after a finished edit that altered the text.
 */
#include "gui/toolkit/dropdate.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace norv {

DropDate::DropDate(DateFormat dates, QWidget* parent) : QWidget(parent), dates_(dates) {
  edit_ = new QLineEdit(this);
  // Wide enough for a whole day/month/year date and its text margins.
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                         2 * edit_->fontMetrics().averageCharWidth() + 8);
  button_ = new QToolButton(this);
  button_->setArrowType(Qt::DownArrow);
  button_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button_);
  calendar_ = new QCalendarWidget(menu);
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(calendar_);
  menu->addAction(action);
  button_->setMenu(menu);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  setFocusProxy(edit_);

  connect(edit_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires on focus loss with nothing typed; the modified flag limits
    // changed to real edits, and clearing it keeps a second finish from emitting again.
    if (!edit_->isModified()) return;
    edit_->setModified(false);
    emit changed();
  });
  connect(calendar_, &QCalendarWidget::clicked, this, [this, menu](QDate date) {
    menu->close();
    edit_->setText(QString::fromStdString(dates_.Format(date.year(), date.month(), date.day())));
    emit changed();
  });
  connect(menu, &QMenu::aboutToShow, this, [this] {
    int y = 0, m = 0, d = 0;
    // Text that does not scan leaves the calendar's previous selection.
    if (dates_.Scan(edit_->text().toStdString(), y, m, d))
      calendar_->setSelectedDate(QDate(y, m, d));
  });
}

QString DropDate::text() const { return edit_->text(); }
// QLineEdit::setText clears the modified flag, so text set here emits no changed.
void DropDate::setText(const QString& text) { edit_->setText(text); }

}  // namespace norv
