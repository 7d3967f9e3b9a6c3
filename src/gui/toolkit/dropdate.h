#pragma once
// A date field: free text with a calendar that drops down from its button; the
// day picked is written, and the text read, in the date form handed in.
#include <QWidget>

#include "core/dateformat.h"

class QLineEdit;
class QToolButton;
class QCalendarWidget;

namespace norv {

class DropDate : public QWidget {
  Q_OBJECT
 public:
  explicit DropDate(DateFormat dates, QWidget* parent = nullptr);
  QString text() const;
  void setText(const QString& text);
  QLineEdit* Edit() const { return edit_; }
  DateFormat Dates() const { return dates_; }

 signals:
  // The user typed a new text (when leaving the field) or picked a day.
  void changed();

 private:
  QLineEdit* edit_;
  QToolButton* button_;
  QCalendarWidget* calendar_;
  DateFormat dates_;
};

}  // namespace norv
