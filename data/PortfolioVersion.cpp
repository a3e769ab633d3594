#include "data/PortfolioVersion.h"

#include "core/FileKinds.h"
#include "core/TextCompare.h"
#include "data/DataFileHeader.h"

namespace tw {

bool IsPortfolioTag(std::string_view tag) {
  if (SameText(tag, FileExtension(fkPortfolio))) return true;
  for (const TVersionTag& older : HeaderLayout(fkPortfolio).olderTags) {
    if (SameText(tag, older.tag)) return true;
  }
  return false;
}

}  // namespace tw
