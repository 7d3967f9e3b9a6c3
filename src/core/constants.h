#pragma once

namespace norv {

// Texts that name the product.
constexpr const char* kVersionText = "Pellimora 0.01";
// The name on the message boxes, and on every window without a title of its own.
constexpr const char* kProgramName = "Norv";
// The product's web address, printed in report footers.
constexpr const char* ProductSiteAddress = "https://norv.example.org";
constexpr const char* kAuthorLine = "The Norv developers";
// The FIDE ratings server; player pages link a player's rating card there.
constexpr const char* kFideRatingsServer = "https://ratings.fide.com/";
// The Italian federation's web server, which gives the list of its members.
constexpr const char* kFsiMemberServerHost = "www.federscacchi.it";
constexpr int kFsiMemberServerPort = 80;
// Where the program asks users to report internal faults.
constexpr const char* kSupportMailAddress = "support@norv.example.org";
constexpr const char* kAuthorEmail = "norv@example.org";
// The web address of the framework Norv is built on, named in Help > About.
constexpr const char* kFrameworkSiteAddress = "https://www.qt.io";
// The two letters that name the program to the US federation in its section files.
constexpr const char* kUscfOperatorCode = "NV";

}  // namespace norv
