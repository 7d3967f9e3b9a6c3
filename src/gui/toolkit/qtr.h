#pragma once
// Widget texts through the program's translation lookup.
#include <QString>
#include <string>

namespace norv {

// The translated text of an English key.
QString Qtr(const std::string& key);
// The same for a label, menu item or button: '&' doubled so Qt shows it
// instead of taking it as a shortcut mark.
QString QtrLabel(const std::string& key);

}  // namespace norv
