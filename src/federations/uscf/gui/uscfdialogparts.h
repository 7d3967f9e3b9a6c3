#pragma once
// The pieces the USCF dialogs are built of: named fields with their limits and
// tips, the drop lists of letters, the heading and the frame line.
#include <QString>
#include <span>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace norv {

class DropList;

// A text field; `maxLength` 0 takes any length. The tips are shown as written.
QLineEdit* NewUscfTextField(QWidget* parent, const char* name, int maxLength = 0,
                            const char* tip = nullptr);
// An integer field of at most `digits` digits.
QLineEdit* NewUscfIntegerField(QWidget* parent, const char* name, int digits,
                               const char* tip = nullptr);
// A drop list whose entries are the letters themselves, the first one selected.
DropList* NewUscfLetterList(QWidget* parent, const char* name, std::span<const char* const> letters,
                            const char* tip);
// The heading at the top of a dialog, light blue and larger.
QLabel* NewUscfHeading(QWidget* parent, const char* text);
QFrame* NewUscfFrameLine(QWidget* parent);

QString UscfText(const std::string& text);
std::string UscfText(const QLineEdit* edit);
std::string UscfText(const DropList* list);

}  // namespace norv
