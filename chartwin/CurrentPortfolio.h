#pragma once
// The chart windows' Portfolio: the program's current Portfolio file,
// opened through the current-file services.
#include "chartwin/PortfolioPort.h"

namespace tw {

class TCurrentFiles;

class TCurrentPortfolio : public TPortfolioPort {
 public:
  explicit TCurrentPortfolio(TCurrentFiles& files) : files_(files) {}

  bool Loaded() const override;
  bool OpenQuietly() override;
  bool Holds(const std::string& name, const std::string& code) const override;

 private:
  TCurrentFiles& files_;
};

}  // namespace tw
