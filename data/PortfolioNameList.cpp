// The securities of another Portfolio file as the rows of the chart-name
// dialog's list.
#include "data/Portfolio.h"
#include "data/PriceDataList.h"

namespace tw {

std::vector<std::string> TPortfolio::ListNamesOfFile(const std::filesystem::path& path, int mode) {
  std::vector<std::string> rows;
  TPortfolioSecurities read;
  if (!ReadSecuritiesOfFile(path, read).ok()) return rows;
  const bool codeFirst = mode == 2 || mode == 4;
  const bool heldOnly = mode == 3 || mode == 4;
  for (const TSecurityRec& security : read.Records) {
    if (heldOnly && !(security.Holding > 0)) continue;
    const std::string file = NamesIndex().FileOfCodeOrName(security.Name, security.Code);
    const std::string& first = codeFirst ? security.Code : security.Name;
    const std::string& second = codeFirst ? security.Name : security.Code;
    rows.push_back(first + '\t' + second + '\t' + file);
  }
  return rows;
}

}  // namespace tw
