#include "data/PortfolioVersion.h"

#include "core/FileKinds.h"
#include "core/TextCompare.h"
#include "data/DataFileHeader.h"

namespace tw {

bool IsPortfolioTag(std::string_view tag) { return IsTagOfKind(fkPortfolio, tag); }

}  // namespace tw
