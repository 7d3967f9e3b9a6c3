// The strike-out code switches strike-out over, as the other character codes do:
// given again inside a struck block, it turns it off for the text there.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "gui/toolkit/qtfdocument.h"

using namespace norv;

namespace {

// Whether the text `word` of the document is struck out.
bool StruckOut(const QTextDocument& doc, const QString& word) {
  const QTextCursor found = doc.find(word);
  EXPECT_FALSE(found.isNull()) << word.toStdString();
  return found.charFormat().fontStrikeOut();
}

}  // namespace

TEST(QtfStrikeOutTest, TheCodeGivenAgainTurnsStrikeOutOff) {
  for (const char* qtf : {"[- struck [- plain] struck]", "[- struck [*- plain]]", "[-- plain]"}) {
    const auto doc = QtfDocument(qtf);
    EXPECT_FALSE(StruckOut(*doc, "plain")) << qtf;
    if (!doc->find("struck").isNull()) {
      EXPECT_TRUE(StruckOut(*doc, "struck")) << qtf;
    }
  }
}
