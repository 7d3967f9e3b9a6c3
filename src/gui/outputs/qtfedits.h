#pragma once
// The edits of a rich-text document that the document window's tool bar makes
// beyond the character formats: indents, lists, tables, taking a background
// off. Each is one step to undo, and each leaves the document as the QTF
// writer writes it and the reader reads it back: list items join the list of
// their level just above them, as the reader joins them.
#include <QTextCursor>
#include <QTextListFormat>

class QTextEdit;

namespace norv {

// The paragraphs of the selection one indent step (the document's) in, or out
// for a negative `steps`. A list item goes a level deeper or back; out of the
// first level it leaves its list.
void IndentParagraphs(QTextCursor cursor, int steps);
// The paragraphs of the selection become items of a list of the style; when the
// first of them is an item of that style already, they all leave their lists.
void ToggleList(QTextCursor cursor, QTextListFormat::Style style);
// A table of equal columns, framed and ruled as a QTF table is read; the
// cursor ends in its first cell.
void InsertTable(QTextCursor& cursor, int rows, int columns);
// The selection, or what is typed next without one, loses its background colour.
void ClearBackground(QTextEdit& editor);

}  // namespace norv
