#pragma once
// What the merge of a source's series of Companies files asks of the
// user: the letter to merge, and the gauge shown while it runs.
#include <memory>

#include "download/MergeGauge.h"

namespace tw {

class TMergeDialogs {
 public:
  virtual ~TMergeDialogs() = default;
  // -1 every letter, 0 the '#' series, 1..26 "a".."z"; false on Cancel.
  virtual bool ChooseLetter(int& choice) = 0;
  // The gauge of one merge, shown until it goes.
  virtual std::unique_ptr<TMergeGauge> ShowGauge() = 0;
};

}  // namespace tw
