#pragma once
// Base64 (RFC 4648, with padding, no line breaks): how binary data such as a
// picture travels inside a text document.
#include <string>

namespace norv {

std::string EncodeBase64(const std::string& bytes);

}  // namespace norv
