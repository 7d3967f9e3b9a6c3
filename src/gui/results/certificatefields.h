#pragma once
// The entries of a norm certificate that the tournament does not hold, laid out
// in a grid: the player's id and the norm on the first line, the place of birth
// and the rate of play below. Both certificate dialogs use them.
#include <array>

#include "results/normcertificate.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace norv {

class CertificateFields {
 public:
  // `labels`: the translation keys of the id, norm, place and rate labels. The
  // norm list offers GM, WGM, IM and WIM with none chosen.
  CertificateFields(QWidget* parent, const std::array<const char*, 4>& labels);

  // The request as typed; a norm text that names no norm stands for WGM.
  NormCertificateRequest Request() const;

  QLineEdit* player = nullptr;
  QComboBox* norm = nullptr;
  QLineEdit* placeOfBirth = nullptr;
  QLineEdit* rateOfPlay = nullptr;
  QGridLayout* grid = nullptr;
};

}  // namespace norv
