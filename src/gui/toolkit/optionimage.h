#pragma once
// A three-state option shown as pictures of the image list instead of a check
// box: imgYes for "1", imgNo for "0", imgMaybe for no value.
#include <QCheckBox>
#include <string>

namespace norv {

class OptionImage : public QCheckBox {
  Q_OBJECT
 public:
  explicit OptionImage(QWidget* parent = nullptr, const QString& label = QString());

  // "1", "0" or "" (no value).
  std::string Value() const;
  void SetValue(const std::string& value);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click goes "1" -> "0" -> "" -> "1".
  void nextCheckState() override;
};

}  // namespace norv
