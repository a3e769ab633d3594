/*
 * Stores the page's settings in the global MiscPres, ChartDefaults and TitleFont records and lets
 * some of them take effect at once. Most setters go through Store, whose result tells whether the
 * matching service call is needed. The hint and the title font ask for a redraw through a flag
 * instead.
 */
#include "shell/OptionsMiscPresRules.h"

namespace tw {

const std::vector<std::string>& ToolBarItems() {
  static const std::vector<std::string> items = {"Single bar", "Tabbed bars"};
  return items;
}

const std::vector<std::string>& FileBarItems() {
  static const std::vector<std::string> items = {"Do not show", "Above Single bar",
                                                 "Below Single bar", "Bottom of screen"};
  return items;
}

// The word "here" moves to the place where the hint is being read: before "at control" when hints
// show at the controls, otherwise before "at bottom of screen".
std::string TOptionsMiscPresRules::HintBoxHint(bool atControls) {
  return std::string("Show this hint ") +
         (atControls ? "here at control or" : "at control or here") + " at bottom of screen";
}

// The hint placement only redraws windows; it is still a setting to save.
void TOptionsMiscPresRules::SetHint(bool on) {
  if (MiscPres.Hint == on) return;
  MiscPres.Hint = on;
  host_.Flags.Redraw = true;
  host_.Flags.Settings = true;
}

void TOptionsMiscPresRules::SetAllSecurities(bool on) {
  // Store has already written the record when the service is called, and an unchanged box causes
  // no call.
  if (Store(MiscPres.AllSecurities, on)) host_.Services().ApplyShowAllSecurities();
}

void TOptionsMiscPresRules::SetScroll(bool on) {
  if (Store(MiscPres.Scroll, on)) host_.Services().ApplySmartScroll();
}

void TOptionsMiscPresRules::SetTotal(bool on) {
  if (Store(MiscPres.Total, on)) host_.Services().RefreshPortfolioUpdate();
}

void TOptionsMiscPresRules::SetSystemColors(bool on) {
  if (Store(MiscPres.SystemColors, on)) host_.Services().RunHintHandler();
}

void TOptionsMiscPresRules::SetShowFID(bool on) { Store(MiscPres.ShowFID, on); }

void TOptionsMiscPresRules::SetPrintLandscape(bool on) {
  // The field is an int and Store deduces one type from both arguments, so the bool is converted
  // first.
  Store(ChartDefaults.Landscape, on ? 1 : 0);
}

void TOptionsMiscPresRules::SetPrintColour(bool on) { Store(ChartDefaults.Color, on ? 1 : 0); }

void TOptionsMiscPresRules::SetToolBar(int index) {
  // The index is itself the stored value, so one that is no item, such as -1, is dropped here.
  if (index < 0 || index >= static_cast<int>(ToolBarItems().size())) return;
  if (Store(MiscPres.ToolBar, index)) host_.Services().SetToolBarStyle(index);
}

void TOptionsMiscPresRules::SetFileBar(int index) {
  if (index < 0 || index >= static_cast<int>(FileBarItems().size())) return;
  if (Store(MiscPres.FileBar, index)) host_.Services().SetFileBarStyle(index);
}

// Does not compare with the old font; choosing the same one again still raises both flags.
void TOptionsMiscPresRules::SetTitleFont(const TFontSpec& font) {
  TitleFont = font;
  host_.Flags.Settings = true;
  host_.Flags.Redraw = true;
}

void TOptionsMiscPresRules::Reset() {
  PresetMiscPresentation(MiscPres);
  PresetPresentationFont(TitleFont);
  // Follows both presets so that the re-applied effects belong to the new values.
  host_.ReapplyLiveSettings();
  host_.Flags.Settings = true;
}

}  // namespace tw
