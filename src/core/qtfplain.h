#pragma once
// QTF message text as plain text: formatting codes removed, escapes resolved,
// each paragraph break '&' replaced by `lineBreak`.
#include <string>

namespace norv {

std::string QtfPlainText(const std::string& qtf, const std::string& lineBreak = "\n");

}  // namespace norv
