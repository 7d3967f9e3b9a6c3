/*
 * Asks whether to save a changed document, with the question in English or passed through the
 * translation lookup. The prompt's button number then becomes Save, Discard or Cancel.
 */
#include "gui/outputs/savechanges.h"

#include "core/translation.h"
#include "core/userdialogs.h"

namespace norv {

SaveChanges AskToSaveChanges(const std::string& title, QuestionLanguage language) {
  const char* question = "Do you want to save the changes to the document?";
  const std::string text = language == QuestionLanguage::Translated ? Tr(question) : question;
  // Button 1 is Yes and button 2 is No; any other number counts as Cancel.
  switch (Dialogs().Prompt(title, "question", text, {"Yes", "No", "Cancel"})) {
    case 1:
      return SaveChanges::Save;
    case 2:
      return SaveChanges::Discard;
    default:
      return SaveChanges::Cancel;
  }
}

}  // namespace norv
