#pragma once
// The files a run over many files could not save, for the summary that
// ends the run: their names, and each different reason the saver gave, in
// the order first met, so the user learns why and not only how many.
#include <string>
#include <vector>

#include "base/Status.h"

namespace tw {

class TNotSavedFiles {
 public:
  void Add(const std::string& name, const TStatus& why);
  int Count() const { return static_cast<int>(names_.size()); }
  // "Could not be saved: " with the count, the names in brackets and each
  // reason as a sentence of its own; empty when every file was saved.
  std::string Line() const;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> reasons_;
};

}  // namespace tw
