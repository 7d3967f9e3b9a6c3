/*
 * Maps Italian province codes to region names and lists the regions. Both come from one table of
 * 21 regions that is built on first use. RegionOfProvince scans the table in order, and Names
 * derives the dialog's order from the same table. IsRegion checks a name against that derived
 * list.
 */
#include "federations/fsi/fsiregions.h"

#include <algorithm>
#include <array>

namespace norv {

namespace {

struct Region {
  const char* name;
  std::vector<const char*> provinces;
};

// Looked up in this order: the first region listing a code is its region.
const std::array<Region, 21>& ProvinceRegionTable() {
  // The table is a function-local static, built on the first call and shared by both lookups.
  static const std::array<Region, 21> table = {{
      {"ABRUZZO", {"AQ", "CH", "PE", "TE"}},
      {"BASILICATA", {"MT", "PZ"}},
      {"CALABRIA", {"CS", "CZ", "RC", "KR", "VV"}},
      {"CAMPANIA", {"AV", "BN", "CE", "NA", "SA"}},
      {"EMILIA ROMAGNA", {"BO", "FE", "FO", "RE", "RN", "MO", "PC", "PR", "RA"}},
      {"FRIULI VENEZIA G", {"GO", "PN", "TS", "UD"}},
      {"LAZIO", {"FR", "LT", "RI", "RM", "VT"}},
      {"LIGURIA", {"GE", "IM", "SP", "SV"}},
      {"LOMBARDIA", {"BG", "BS", "CO", "CR", "LC", "LO", "MI", "SO", "VA", "MN", "PV"}},
      {"MARCHE", {"AN", "AP", "MC", "PS", "PU"}},
      {"MOLISE", {"CB", "IS"}},
      {"PIEMONTE", {"CN", "AL", "AT", "BI", "NO", "TO", "VB", "VC"}},
      {"PUGLIA", {"BA", "BR", "FG", "LE", "TA"}},
      {"SARDEGNA", {"CA", "NU", "OR", "SS"}},
      {"SICILIA", {"AG", "CL", "CT", "EN", "ME", "RG", "PA", "SR", "TP"}},
      {"TOSCANA", {"AR", "FI", "GR", "LI", "LU", "SI", "PI", "MS", "PO", "PT"}},
      {"TRENTINO", {"TN"}},
      {"ALTO ADIGE", {"BZ"}},
      {"UMBRIA", {"PG", "TR"}},
      {"VALLE D'AOSTA", {"AO"}},
      {"VENETO", {"BL", "PD", "TV", "VE", "VI", "VR", "RO"}},
  }};
  return table;
}

}  // namespace

std::string FsiRegions::RegionOfProvince(const std::string& province) {
  // The scan is linear and the comparison exact and case-sensitive, so "mi" or an empty code gives
  // "-".
  for (const Region& r : ProvinceRegionTable())
    for (const char* code : r.provinces)
      if (province == code) return r.name;
  return "-";
}

const std::vector<std::string>& FsiRegions::Names() {
  // The table's order, but for the two of Trentino-Alto Adige before Tuscany.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Region& r : ProvinceRegionTable()) list.push_back(r.name);
    const auto tuscany = std::find(list.begin(), list.end(), "TOSCANA");
    // TOSCANA moves two places down. For example, "SICILIA, TOSCANA, TRENTINO, ALTO ADIGE, UMBRIA"
    // becomes "SICILIA, TRENTINO, ALTO ADIGE, TOSCANA, UMBRIA". This needs at least two entries
    // after TOSCANA in the table.
    std::rotate(tuscany, tuscany + 1, tuscany + 3);
    return list;
  }();
  return names;
}

bool FsiRegions::IsRegion(const std::string& name) {
  const std::vector<std::string>& names = Names();
  // A name counts as a region only on an exact match with one of Names(), in upper case as the
  // table writes it.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace norv
