#pragma once
// A name picker that picks one name from the source after the one it
// opens on and notes every source it opened on, to follow the source a
// dialog hands from one picker to the next.
#include <string>
#include <utility>
#include <vector>

#include "portfolio/NamePicker.h"

namespace tw::test {

class NextSourcePicker : public TNamePicker {
 public:
  explicit NextSourcePicker(std::string name = "Gamma", std::string code = "GAM")
      : name_(std::move(name)), code_(std::move(code)) {}

  std::vector<int> Given;

  bool PickName(int& source, std::string& name, std::string& code) override {
    Given.push_back(source);
    ++source;
    name = name_;
    code = code_;
    return true;
  }

 private:
  std::string name_;
  std::string code_;
};

}  // namespace tw::test
