#pragma once
// A date field: free text with a calendar that drops down from its button.
#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

namespace norv {

class DropDate : public QWidget {
  Q_OBJECT
 public:
  explicit DropDate(QWidget* parent = nullptr);
  QString text() const;
  void setText(const QString& text);
  QLineEdit* Edit() const { return edit_; }

 signals:
  // The user typed a new text (when leaving the field) or picked a day.
  void changed();

 private:
  QLineEdit* edit_;
  QToolButton* button_;
  QCalendarWidget* calendar_;
};

}  // namespace norv
