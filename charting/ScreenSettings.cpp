/*
 * Builds the settings block of a reset screen by putting it back to its initial values and laying
 * the chart defaults and chart design over them.
 */
#include "charting/ScreenSettings.h"

#include "charting/OptionConversions.h"
#include "settings/ChartDefaults.h"

namespace tw {

void PresetScreenSettings(TScreenSettings& settings, const TOptChartDefaults& defaults,
                          const TOptChartDesign& design) {
  // Carried across the assignment below, which would otherwise set it to 0.
  const int32_t reserved = settings.Reserved;
  settings = TScreenSettings{};
  settings.Reserved = reserved;
  settings.BackColour = defaults.BackColor;
  settings.BackStrength = defaults.BackStrength;
  settings.LineThickness = design.LineWidth == 2 ? 2 : 1;
  settings.LineColour = defaults.LineColor;
  settings.LogoColour = defaults.LogoColor;
  settings.LogoStrength = defaults.LogoStrength;
  settings.ScaleColour = defaults.ScaleColor;
  // The option's stored kind is turned into the in-memory kind the block holds.
  settings.ScalePosition = static_cast<uint8_t>(conversion::kScalePosition.Read(defaults.ScalePos));
  settings.DateStyle = static_cast<uint8_t>(conversion::kDateLabelStyle.Read(defaults.DateStyle));
  settings.LockDateScales = design.LockDateScales;
  settings.ItemTextsInHeader = design.HeaderAllLines;
  settings.FullHeader = design.SecondaryFullHeader;
  settings.SecondaryDateScales = design.SecondaryDateScale;
  // Copied last, once both settings have their preset values, so ending a quarter layout restores
  // the presets.
  settings.SavedFullHeader = settings.FullHeader;
  settings.SavedSecondaryDateScales = settings.SecondaryDateScales;
}

}  // namespace tw
