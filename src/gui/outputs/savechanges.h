#pragma once
// The question before a changed document gives way: the document windows ask
// it on closing, the output tab before another output takes the view.
#include <string>

namespace norv {

enum class SaveChanges { Save, Discard, Cancel };

// The document window keeps its own texts English; the output tab's question
// follows the language.
enum class QuestionLanguage { Translated, AsWritten };

// "Do you want to save the changes to the document?" with Yes, No and Cancel
// (closing the box is Cancel).
SaveChanges AskToSaveChanges(const std::string& title, QuestionLanguage language);

}  // namespace norv
