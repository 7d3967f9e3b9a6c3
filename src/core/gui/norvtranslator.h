#pragma once
// Qt's side of the program's translation table: every tr() text, and every
// text Qt itself translates, goes through the same lookup as Tr().
#include <QTranslator>

namespace norv {

class NorvTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The text in the language chosen at start; an empty string where the table
  // has nothing else to offer, so Qt shows the source text.
  QString translate(const char* context, const char* sourceText,
                    const char* disambiguation = nullptr, int n = -1) const override;
  // Always false: the table is compiled in, and Qt skips an empty translator.
  bool isEmpty() const override;
};

}  // namespace norv
