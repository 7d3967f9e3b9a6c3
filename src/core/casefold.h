#pragma once
// Case folding of names for searches, the same in every locale: the letters of
// Latin (Latin-1, Latin Extended-A and -B), Greek and Cyrillic.
#include <string>
#include <string_view>

namespace norv {

// The small letter of a capital (and σ for the final ς); any other code point
// is given back unchanged.
char32_t FoldCase(char32_t c);
// UTF-8 text with its letters folded, each keeping its length in bytes (the few
// whose small letter is longer or shorter, such as İ, stay), so that an offset
// into the result is one into the text. Bytes that are not UTF-8 stay as they are.
std::string FoldCaseKeepingLength(std::string_view text);
// The same into `out`, which has room for text.size() bytes. A piece of a longer
// text that begins and ends between two UTF-8 sequences folds as it does there.
void FoldCaseKeepingLength(std::string_view text, char* out);

}  // namespace norv
