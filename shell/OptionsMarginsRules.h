#pragma once
// The rules of the Report layout page: margins in centimetres, the widest
// value a column is sized for, the name width and the header boxes.
#include <string>
#include <vector>

#include "shell/PresOptionsHost.h"

namespace tw {

// "9,999" .. "999,999,999": item i sizes columns for i + 4 digits.
const std::vector<std::string>& ValueDigitItems();

class TOptionsMarginsRules {
 public:
  static constexpr int kMinDigits = 4;
  static constexpr int kMaxDigits = 9;
  static constexpr int kMinNameChars = 12;
  static constexpr int kMaxNameChars = 24;

  explicit TOptionsMarginsRules(TPresOptionsHost& host) : host_(host) {}

  // Before filling: the stored digits brought into 4..9; the item to show.
  static int FillValueIndex();
  void SetValueIndex(int index);
  // The name width is kept within 12..24.
  void SetNameChars(int chars);
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    host_.Flags.Settings = true;
  }
  void Reset();

 private:
  TPresOptionsHost& host_;
};

}  // namespace tw
