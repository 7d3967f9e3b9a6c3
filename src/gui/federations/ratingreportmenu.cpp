/*
 * Builds the Rating Report menu. FillRatingReportMenu adds four submenus in a fixed order (FIDE,
 * FSI, USCF, ECF), each with its flag image, and passes each one to a helper that adds that
 * federation's items. Each item is made through MenuItems from three things: a label, an object
 * name, and the callback taken from the matching member of RatingReportMenuActions. What an item
 * does is therefore set by the caller's std::function values and not by this file.
 */
#include "gui/federations/ratingreportmenu.h"

#include <QMenu>

#include "gui/toolkit/menuitems.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

void FillFideMenu(const MenuItems& items, QMenu* m, const FideMenuActions& a) {
  // The FIDE, USCF and ECF labels go through QtrLabel, so they can be translated. The FSI labels
  // use Untranslated.
  items.Item(m, QtrLabel("Rating Report to FIDE"), "RatingReportToFide", a.ratingReport);
  items.Item(m, QtrLabel("Rating variation"), "RatingVariation", a.ratingVariation);
  items.Item(m, QtrLabel("History card"), "HistoryCard", a.historyCard);
  items.Item(m, QtrLabel("Find Norm"), "FindNorm", a.findNorm);
  items.Item(m, QtrLabel("FIDE norm certificate"), "FideNormCertificate", a.normCertificate);
  items.Item(m, QtrLabel("Statistics"), "Statistics", a.statistics);
}

void FillFsiMenu(const MenuItems& items, QMenu* m, const FsiMenuActions& a) {
  // The Italian federation's items are shown as written, in Italian.
  items.Item(m, Untranslated("Genera file ELO"), "GenerateEloFile", a.generateEloFile);
  // The separators split the FSI items into three groups: the Elo file; the reports, certificate
  // and championship lists; and the membership and forecast items.
  m->addSeparator();
  items.Item(m, Untranslated("Verbale FSI"), "FsiArbiterReport", a.arbiterReport);
  items.Item(m, Untranslated("Certificato di norma di Maestro"), "MasterNormCertificate",
             a.masterNormCertificate);
  items.Item(m, Untranslated("Liste Campionato Provinciale"), "ProvincialLists", a.provincialLists);
  items.Item(m, Untranslated("Liste Campionato Regionale"), "RegionalLists", a.regionalLists);
  m->addSeparator();
  items.Item(m, Untranslated("Controllo Tesseramento"), "MembershipCheck", a.membershipCheck);
  items.Item(m, Untranslated("Elenco nuovi iscritti"), "NewMembersList", a.newMembersList);
  items.Item(m, Untranslated("previsioni Elo"), "EloForecast", a.eloForecast);
}

void FillUscfMenu(const MenuItems& items, QMenu* m, const UscfMenuActions& a) {
  // USCF and ECF both have an item labelled "Process current section". Their object names
  // ("UscfProcessSection" and "EcfProcessSection") keep the two apart.
  items.Item(m, QtrLabel("Process current section"), "UscfProcessSection", a.processSection);
  items.Item(m, QtrLabel("Tournament Report (all sections) "), "UscfAllSectionsReport",
             a.allSectionsReport);
}

void FillEcfMenu(const MenuItems& items, QMenu* m, const EcfMenuActions& a) {
  items.Item(m, QtrLabel("Process current section"), "EcfProcessSection", a.processSection);
  items.Item(m, QtrLabel("Grades-EloFIDE conversion utility"), "EcfGradeConversion",
             a.gradeConversion);
}

}  // namespace

void FillRatingReportMenu(const MenuItems& items, QMenu* m, const RatingReportMenuActions& a) {
  // Each helper fills the submenu that items.Submenu returns here, so the order of these four
  // calls is the order of the submenus.
  FillFideMenu(items, items.Submenu(m, Untranslated("FIDE"), "FideMenu", Norv5Img::fide()), a.fide);
  FillFsiMenu(items, items.Submenu(m, Untranslated("FSI"), "FsiMenu", Norv5Img::ita()), a.fsi);
  FillUscfMenu(items, items.Submenu(m, Untranslated("USCF"), "UscfMenu", Norv5Img::uscf()), a.uscf);
  FillEcfMenu(items, items.Submenu(m, Untranslated("ECF"), "EcfMenu", Norv5Img::ecf()), a.ecf);
}

}  // namespace norv
