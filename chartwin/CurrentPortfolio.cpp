/*
 * Answers the chart windows' questions from the program's current Portfolio file. OpenQuietly
 * returns whether a Portfolio is loaded afterwards, however the opening itself went.
 */
#include "chartwin/CurrentPortfolio.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "data/PortfolioLookups.h"
#include "services/CurrentFiles.h"

namespace tw {

bool TCurrentPortfolio::Loaded() const { return Current(fkPortfolio).Loaded; }

bool TCurrentPortfolio::OpenQuietly() {
  files_.OpenFileDialogQuiet(fkPortfolio);
  return Loaded();
}

bool TCurrentPortfolio::Holds(const std::string& name, const std::string& code) const {
  return FindSecurityInPortfolio(name, code);
}

}  // namespace tw
