#pragma once
// The open Portfolio as a chart window's buy/sell lines ask of it: whether
// a Portfolio file is loaded, the Open File dialog for one, and whether it
// holds a security. The composition root binds it.
#include <string>

namespace tw {

class TPortfolioPort {
 public:
  virtual ~TPortfolioPort() = default;
  virtual bool Loaded() const = 0;
  // The Open File dialog for Portfolio files; the file chosen is loaded
  // without opening a Portfolio window. True when one is loaded afterwards.
  virtual bool OpenQuietly() = 0;
  // By code or by name, as prices are matched; false when none is loaded.
  virtual bool Holds(const std::string& name, const std::string& code) const = 0;
};

}  // namespace tw
