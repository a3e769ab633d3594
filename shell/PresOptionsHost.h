#pragma once
// The model of the "Options: Presentation" dialog: its two change flags,
// the snapshot of the records its pages can change, and what OK, Cancel
// and the title-bar close do. Cancel puts the snapshot back and re-applies
// the effects the pages had at once (the bars, the Portfolio Update
// display, smart scrolling), so nothing else is touched and no settings
// file is read again.
#include "settings/ChartDefaults.h"
#include "settings/OptPresentation.h"
#include "shell/OptionsHost.h"

namespace tw {

struct TPresFlags {
  bool Settings = false;  // any setting of any page, or a page reset
  bool Redraw = false;    // hint placement or window-title font: windows redrawn

  bool Any() const { return Settings || Redraw; }
  bool operator==(const TPresFlags&) const = default;
};

struct TPresSnapshot {
  TFontSpec Font;
  TOptReportFonts Fonts;
  TOptReportMargins Margins;
  TOptMiscPres Misc;
  TFontSpec Title;
  TOptChartDefaults Chart;
  TOptChartDesign Design;

  static TPresSnapshot Take();
  void Restore() const;
  bool operator==(const TPresSnapshot&) const = default;
};

class TPresOptionsHost : public TOptionsHostOf<TPresFlags, TPresSnapshot> {
 public:
  using TOptionsHostOf::TOptionsHostOf;

  void Ok() override;
  void Cancel() override;
  // The bars, the Portfolio Update display, smart scrolling and the
  // colours the hint handler applies as the records now say (also what the
  // Miscell page's Reset re-applies).
  void ReapplyLiveSettings();

 private:
  bool AskOnClose() const override { return Flags.Settings; }
};

}  // namespace tw
