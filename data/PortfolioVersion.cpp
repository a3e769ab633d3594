#include "data/PortfolioVersion.h"

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "data/DataFileHeader.h"

namespace tw {

bool IsPortfolioTag(std::string_view tag) { return IsTagOfKind(fkPortfolio, tag); }

}  // namespace tw
