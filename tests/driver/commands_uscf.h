#pragma once
// The USCF branches of the driver's `report` command.
#include <string>
#include <vector>

#include "driver/driver.h"

namespace norv {

// report uscf-section [key=value...]: the section dialog's fields, then Done.
bool ReportUscfSection(DriverContext& ctx, const std::vector<std::string>& args);
// report uscf [key=value...] [section=FOLDER...]: the sections added in order,
// "Do USCF Report", the event dialog's fields, then Done.
bool ReportUscf(DriverContext& ctx, const std::vector<std::string>& args);

}  // namespace norv
