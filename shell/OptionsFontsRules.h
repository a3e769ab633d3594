#pragma once
// The rules of the Report fonts page: the report font's name, the title and
// main sizes (the title never smaller than the body text), underline,
// colours and the screen zoom.
#include <string>
#include <vector>

#include "shell/PresOptionsHost.h"

namespace tw {

// The zoom list's items.
const std::vector<std::string>& ZoomItems();

class TOptionsFontsRules {
 public:
  static constexpr int kMinZoom = 60;
  static constexpr int kMaxZoom = 160;

  explicit TOptionsFontsRules(TPresOptionsHost& host) : host_(host) {}

  void SetFontName(const std::string& name);
  void SetTitleSize(int size);
  void SetMainSize(int size);
  // Underline and the colours.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    host_.Flags.Settings = true;
  }
  // The zoom edit was left with text; returns what it shows after (the
  // stored zoom again when the text was refused).
  std::string LeaveZoom(const std::string& text);
  void Reset();

 private:
  TPresOptionsHost& host_;
};

}  // namespace tw
