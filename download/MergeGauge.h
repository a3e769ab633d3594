#pragma once
// What the merge of a source's Companies files shows while it runs: three
// bars with their labels (the letter, the file, the name) and a Cancel
// that the merge polls.
#include <string>

namespace tw {

class TMergeGauge {
 public:
  virtual ~TMergeGauge() = default;
  // Each percent is 0..100.
  virtual void SetLetter(char upperCaseLetter, int percent) = 0;
  virtual void SetFile(const std::string& fileName, int percent) = 0;
  virtual void SetName(const std::string& name, int percent) = 0;
  // Lets pending work run; true once Cancel was pressed since the gauge
  // was shown or resumed.
  virtual bool CancelPressed() = 0;
  // The user chose to go on after Cancel: the gauge is reset and shown again.
  virtual void Resume() = 0;
};

}  // namespace tw
