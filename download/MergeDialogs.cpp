/*
 * Lets a merge run with no one at the screen: the letter question is answered at once with every
 * letter, and the gauge handed out shows nothing and never reports a Cancel.
 */
#include "download/MergeDialogs.h"

#include "download/SeriesMerger.h"

namespace tw {

namespace {

class TSilentGauge : public TMergeGauge {
 public:
  void SetLetter(char, int) override {}
  void SetFile(const std::string&, int) override {}
  void SetName(const std::string&, int) override {}
  bool CancelPressed() override { return false; }
  void Resume() override {}
};

}  // namespace

bool TEveryLetterMerge::ChooseLetter(int& choice) {
  choice = TSeriesMerger::kAllLetters;
  return true;
}

std::unique_ptr<TMergeGauge> TEveryLetterMerge::ShowGauge() {
  return std::make_unique<TSilentGauge>();
}

}  // namespace tw
