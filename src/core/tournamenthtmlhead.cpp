// The head every page of the tournament's web site begins with. It stands
// here, below the areas, because the pages of every area open with it.
#include <string>

#include "core/escape.h"
#include "core/paths.h"
#include "core/tournament.h"

namespace norv {

// Builds the opening markup of every page: the tournament name, escaped, as the title, a UTF-8
// charset and a shared style sheet, then the optional logo and script, and always the
// navigation-bar script.
std::string Tournament::HtmlHead() const {
  std::string head = "<html>\n<head>\n<title>" + EscapeHtml(tournamentName) + "</title>\n";
  head += "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\"> \n";
  head += "<style type=\"text/css\">\n";
  head += "<!-- td {  font-size: x-small; font-family: Verdana, Arial, Helvetica, sans-serif}\n";
  head +=
      " th {  background-color: #0066FF; font-family: Verdana, Arial, Helvetica, sans-serif; "
      "font-size: 12pt; font-style: normal; color: #FFFFFF; clip:      rect(   )}\n";
  head +=
      "A { font-family: verdana,arial,sans-serif; font-size:10pt; color: #0000FF; "
      "text-decoration: none } \n";
  head +=
      "A:hover { font-family: verdana,arial,sans-serif; font-size: 10pt; color: #FFFFFF; "
      "background-color: #ff0000 } \n";
  head +=
      " P { font-family: verdana,arial,sans-serif; font-size:10pt; background-color: #efefef;}\n";
  head += "--> </style>\n";
  head += "</head>\n<body>\n<DIV align=center>";
  // The logo and superbar.js are linked only when WebFileExists finds them in webFolder.
  if (WebFileExists(webFolder, "logo.jpg")) head += "<img src=\"logo.jpg\"> <br>\n";
  if (WebFileExists(webFolder, "superbar.js"))
    head += "<script language=\"javascript\" src=\"superbar.js\"> </script> \n";
  // The navigation-bar script is always linked, and the body and centered DIV are left open, so
  // the returned text is only the start of a page.
  head += "<script language=\"javascript\" src=\"" + std::string(kNavBarFile) + "\"> </script> \n";
  return head;
}

}  // namespace norv
