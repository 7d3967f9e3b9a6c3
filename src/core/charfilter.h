#pragma once

namespace norv {

// Character filters of edit fields: a character code in, the same code to
// accept it or 0 to reject it. The semicolon separates the fields of the
// tournament file, so the registration fields refuse it.
int CharFilterNoSemicolon(int c);
int CharFilterNoSemicolonBackslash(int c);
int CharFilterNoSeparator(int c);

}  // namespace norv
