/*
 * Edit-field filters that return 0 for a forbidden character and the code itself otherwise.
 */
#include "core/charfilter.h"

namespace norv {

int CharFilterNoSemicolon(int c) { return c == ';' ? 0 : c; }

int CharFilterNoSemicolonBackslash(int c) { return c == ';' || c == '\\' ? 0 : c; }

int CharFilterNoSeparator(int c) { return c == ' ' || c == ',' || c == '.' || c == ';' ? 0 : c; }

}  // namespace norv
