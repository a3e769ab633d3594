#pragma once
// The edition's fixed texts and the build information shown in the About
// box and used to derive the tax years that reports offer.
#include <string>
#include <string_view>

namespace tw {

struct TEdition {
  int EditionType = 1;
  std::string FullName = "Tradewarden 6";
  std::string DisplayName = "Tradewarden 6";
  std::string ShortCode = "TW6";
  std::string VersionText = "6.01";
  // The last folder of the settings folder's path.
  std::string FolderName = "Tradewarden 6";
  // Manuals, opened from ManualsPath().
  std::string UserManual = "Tw6_User_Manual.pdf";
  std::string GettingStartedManual = "Tw6_Getting_Started.pdf";
  // The maker's web site, opened from the Help menu.
  std::string WebSite = "www.orvaniteworks.example";
  int BuildYear = 0;
  std::string BuildCode;
  std::string BuildText;
  // Start of the first tax year on offer, in years since 1900 (113 is the
  // tax year 2013/14), and how many tax years the lists hold.
  int FirstTaxYear = 0;
  int TaxYearCount = 0;
};

// The build of this program: 2019, "1904".
constexpr int kBuildYear = 2019;
constexpr std::string_view kBuildCode = "1904";

// The edition; from the start it carries the build above.
const TEdition& Edition();

// Sets the build year and code and derives the build text and tax years.
void SetBuildInfo(int buildYear, std::string_view buildCode);

}  // namespace tw
