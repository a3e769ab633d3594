#pragma once
// UK tax years, which run from 6 April to the following 5 April and are
// named by the calendar year they start in (2013 is 2013/14). The list the
// reports offer starts with the first tax year of the build (Edition()) and
// holds at least the edition's count of years; when today is later it runs
// on to the tax year after today's, so the current year can always be
// chosen.
#include <string>
#include <vector>

#include "base/Clock.h"

namespace tw {

// The calendar year of the first tax year in the list (2013 for this build).
int FirstTaxYearOffered();

int TaxYearOfDate(LocalTime date);
// The tax year of the clock's today.
int CurrentTaxYear();

// Number of tax years in the list: from the first through the later of the
// edition's last and the tax year after today's.
int TaxYearCount();
// The list cleared and filled with the years as "2013/14".
void FillTaxYearList(std::vector<std::string>& list);
// Index of today's tax year in that list, clamped to it.
int TaxYearIndexNow();

// "06Apr" and "05Apr" date texts that start and end today's tax year.
std::string TaxYearStartText();
std::string TaxYearEndText();

// The Capital Gains Tax rule set, 1..5, for the tax year at TaxYearIndexNow,
// from the calendar year it ends in.
int CGTRuleSet();

}  // namespace tw
