#pragma once
// The rules of the Miscell page of the Presentation options: each setting
// with the effect it has at once and the flags it raises.
#include <string>
#include <vector>

#include "shell/PresOptionsHost.h"

namespace tw {

const std::vector<std::string>& ToolBarItems();
const std::vector<std::string>& FileBarItems();

class TOptionsMiscPresRules {
 public:
  explicit TOptionsMiscPresRules(TPresOptionsHost& host) : host_(host) {}

  // The hint of the hints box, by whether hints are shown at the controls.
  static std::string HintBoxHint(bool atControls);

  void SetHint(bool on);
  void SetAllSecurities(bool on);
  void SetScroll(bool on);
  void SetTotal(bool on);
  void SetSystemColors(bool on);
  void SetShowFID(bool on);
  void SetPrintLandscape(bool on);
  void SetPrintColour(bool on);
  void SetToolBar(int index);
  void SetFileBar(int index);
  void SetTitleFont(const TFontSpec& font);
  // The presets of the page, with their effects re-applied.
  void Reset();

 private:
  // Stores value; true when it differed (the settings flag then raised).
  template <class T>
  bool Store(T& field, T value) {
    if (field == value) return false;
    field = value;
    host_.Flags.Settings = true;
    return true;
  }

  TPresOptionsHost& host_;
};

}  // namespace tw
