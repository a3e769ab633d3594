// The rules behind "Stop loss details": what choosing a method keeps and
// clears, which edits it shows, where Enter goes, and what OK refuses.
#include <gtest/gtest.h>

#include "portfolio/StopLossForm.h"

namespace tw {
namespace {

using M = TStopLossSetting;

// Fixed value, percent and current maximum.
struct TValues {
  double fixed, percent, maximum;
  // Compares the numbers exactly. That is sound here because the form copies or clears these
  // values and does no arithmetic on them.
  bool operator==(const TValues&) const = default;
};

TValues ValuesOf(const TStopLossSetting& s) { return {s.FixedValue, s.Percent, s.CurrentMaximum}; }

// A reference price of 250 is given unless a case passes 0, which stands for having none.
TStopLossSetting Setting(int method, TValues values, double reference = 250) {
  TStopLossSetting s;
  s.SecurityName = "Alpha Mining";
  s.Method = method;
  s.FixedValue = values.fixed;
  s.Percent = values.percent;
  s.CurrentMaximum = values.maximum;
  s.ReferencePrice = reference;
  return s;
}

TEST(StopLossFormTest, ChoosingAMethodClearsTheOthersValuesAndShowsItsOwnEdits) {
  // Each case starts from a setting that may carry values of several methods, so that it shows
  // both what is cleared and what is kept.
  struct Case {
    const char* what;
    TStopLossSetting before;
    int chosen;
    TValues after;
    bool details, fixedShown, percentShown;
    TStopLossForm::TField enterGoesTo;
  };
  const Case cases[] = {
      {"None clears all three",
       Setting(M::smPercent, {0, 10, 300}),
       M::smNone,
       {0, 0, 0},
       false,
       false,
       false,
       TStopLossForm::sfOk},
      {"Fixed value keeps its value, clears percent and maximum",
       Setting(M::smPercent, {90, 10, 300}),
       M::smFixed,
       {90, 0, 0},
       true,
       true,
       false,
       TStopLossForm::sfFixed},
      {"% below max with no maximum starts from the reference price",
       Setting(M::smFixed, {90, 0, 0}),
       M::smPercent,
       {0, 0, 250},
       true,
       false,
       true,
       TStopLossForm::sfPercent},
      {"% below max keeps a maximum it has",
       Setting(M::smNone, {0, 12.5, 310}),
       M::smPercent,
       {0, 12.5, 310},
       true,
       false,
       true,
       TStopLossForm::sfPercent},
      {"% below max without a reference price leaves the maximum to be typed",
       Setting(M::smNone, {0, 0, 0}, 0),
       M::smPercent,
       {0, 0, 0},
       true,
       false,
       true,
       TStopLossForm::sfPercent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStopLossForm form;
    // The setting is put in whole, as a caller would do it, so nothing is cleared before
    // ChooseMethod runs.
    form.Setting = c.before;
    form.ChooseMethod(c.chosen);
    EXPECT_EQ(form.Setting.Method, c.chosen);
    // For instance, changing from a fixed 90 to % below max clears the 90 and, as the maximum is
    // 0, fills in the reference price of 250. A maximum of 310 would have stayed.
    EXPECT_EQ(ValuesOf(form.Setting), c.after);
    // The reference price belongs to no method and must survive each choice, or a later change to
    // % below max would have nothing to start from.
    EXPECT_EQ(form.Setting.ReferencePrice, c.before.ReferencePrice);
    EXPECT_EQ(form.DetailsEnabled(), c.details);
    EXPECT_EQ(form.ShowsFixed(), c.fixedShown);
    EXPECT_EQ(form.ShowsPercent(), c.percentShown);
    // Enter goes to the first edit of the chosen method, or straight to OK when the method has
    // none.
    EXPECT_EQ(form.FieldAfterMethod(), c.enterGoesTo);
  }
}

// A setting as the caller hands it over may still hold another method's
// values: OK refuses what the method lacks, and what it lets through keeps
// only the method's own values.
TEST(StopLossFormTest, OkAsksForWhatTheMethodLacksAndKeepsOnlyItsValues) {
  struct Case {
    const char* what;
    TStopLossSetting setting;
    int focus;  // 0: accepted
    // Only looked at for accepted settings; the refused cases leave it empty.
    TValues kept;
  };
  const Case cases[] = {
      {"None takes nothing and clears all", Setting(M::smNone, {90, 10, 300}), 0, {0, 0, 0}},
      {"Fixed value of 0", Setting(M::smFixed, {0, 10, 300}), TStopLossForm::sfFixed, {}},
      {"a negative fixed value warns of nothing",
       Setting(M::smFixed, {-5, 0, 0}),
       TStopLossForm::sfFixed,
       {}},
      {"Fixed value given", Setting(M::smFixed, {90, 10, 300}), 0, {90, 0, 0}},
      {"percent of 0", Setting(M::smPercent, {0, 0, 300}), TStopLossForm::sfPercent, {}},
      {"percent before maximum, both missing",
       Setting(M::smPercent, {0, 0, 0}),
       TStopLossForm::sfPercent,
       {}},
      {"maximum of 0", Setting(M::smPercent, {0, 10, 0}), TStopLossForm::sfMaximum, {}},
      {"% below max given", Setting(M::smPercent, {90, 10, 300}), 0, {0, 10, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStopLossForm form;
    form.Setting = c.setting;
    // Only what the method itself needs is checked, with the percent before the maximum. Values
    // left over from another method do not matter yet, and a negative fixed value is refused just
    // like 0.
    const TItemCheck check = form.Validate();
    EXPECT_EQ(check.Field, c.focus);
    // A refused setting goes back to the user, so the values are not trimmed and the rest of the
    // loop is skipped.
    if (c.focus != 0) {
      EXPECT_EQ(check.StandardWarning, kIncompleteInformation);
      continue;
    }
    // Comes after the check, when the setting is known to be complete. With Fixed value {90, 10,
    // 300} becomes {90, 0, 0}; with % below max it becomes {0, 10, 300}.
    form.KeepOnlyTheMethodsValues();
    EXPECT_EQ(ValuesOf(form.Setting), c.kept);
    EXPECT_EQ(form.Setting.Method, c.setting.Method);
  }
}

}  // namespace
}  // namespace tw
