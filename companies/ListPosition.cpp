/*
 * Words the highlight's place for a position box and its hint, both from one row number: entry 4
 * of 10 gives "5:10".
 */
#include "companies/ListPosition.h"

namespace tw {
namespace {

int ShownRow(int highlighted, int count) { return count > 0 ? highlighted + 1 : 0; }

}  // namespace

std::string ListPositionText(int highlighted, int count) {
  return std::to_string(ShownRow(highlighted, count)) + ":" + std::to_string(count);
}

std::string ListPositionHint(int highlighted, int count) {
  return "Highlighted row is " + std::to_string(ShownRow(highlighted, count)) +
         "; number of entries is " + std::to_string(count);
}

}  // namespace tw
