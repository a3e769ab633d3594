/*
 * Trims the typed text and has ReadTypedDate read it under the grid's own rules.
 */
#include "controls/DataGridDate.h"

#include "base/TextHelpers.h"
#include "controls/DateEditText.h"

namespace tw {
namespace {

constexpr TTypedDateRules kGridDateRules{12, 9, 3, false};

}  // namespace

std::string ParseGridDate(std::string_view text) {
  return ReadTypedDate(TrimSpaces(text), kGridDateRules);
}

}  // namespace tw
