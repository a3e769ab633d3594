#include "base/Edition.h"

namespace tw {

namespace {

// The tax-year lists start six tax years before the build year's own.
constexpr int kFirstTaxYearOffset = 1906;
constexpr int kTaxYearCount = 12;

void Derive(TEdition& edition, int buildYear, std::string_view buildCode) {
  edition.BuildYear = buildYear;
  edition.BuildCode = buildCode;
  edition.BuildText = edition.BuildCode;
  edition.FirstTaxYear = buildYear - kFirstTaxYearOffset;
  edition.TaxYearCount = kTaxYearCount;
}

// Made on first use, so that start-up code elsewhere may already read it.
TEdition& TheEdition() {
  static TEdition edition = [] {
    TEdition initial;
    Derive(initial, kBuildYear, kBuildCode);
    return initial;
  }();
  return edition;
}

}  // namespace

const TEdition& Edition() { return TheEdition(); }

void SetBuildInfo(int buildYear, std::string_view buildCode) {
  Derive(TheEdition(), buildYear, buildCode);
}

}  // namespace tw
