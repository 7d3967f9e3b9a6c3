#pragma once
// The pictures of the document window's editing tools, drawn simply at 16
// pixels: the image list has none for them.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace norv {

// The default font at a height in pixels, with the style of the QFont setter
// (setBold, setItalic, ...) turned on, if one is given.
QFont SmallFont(int pixels, void (QFont::*style)(bool) = nullptr);
// A letter in the font: B, I, U and S of the character styles.
QIcon LetterIcon(const QString& letter, const QFont& font);
// Four lines set as the alignment sets them.
QIcon AlignmentIcon(Qt::Alignment alignment);
// The letter over a bar of the colour: the text colour tool; with `paper`, the
// letter on a patch of the colour: the background colour tool.
QIcon ColourToolIcon(const QColor& colour, bool paper);
// A patch of the colour, for the colour menus; a crossed patch for no colour.
QIcon SwatchIcon(const QColor& colour);
// Lines moved right (in) or left (out) with an arrow.
QIcon IndentIcon(bool in);
// Lines after bullets, or after numbers.
QIcon ListIcon(bool numbered);
// A small ruled table.
QIcon TableIcon();

}  // namespace norv
