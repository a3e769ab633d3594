/*
 * Fills a price table from a seeded generator and returns it as the text of a Companies file.
 * Names are added first, then the dates, and last a close for each pair, because prices are stored
 * by name number and date slot, both counted from 1.
 */
#include "support/CompaniesGenerator.h"

#include <memory>
#include <random>

#include "base/DateArithmetic.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"

namespace tw::test {

std::string GenerateCompaniesBytes(int names, int dates, bool resortOnLoad, std::uint64_t seed,
                                   const std::string& codePrefix) {
  auto table = std::make_unique<TDatePrices>();
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::uniform_real_distribution<double> start(50, 3000), move(0.97, 1.03);
  for (int n = 1; n <= names; ++n) {
    table->InsertNameRecord(n);
    std::string name(1, static_cast<char>(letter(random) - 'a' + 'A'));
    for (int c = 0; c < 9; ++c) name += static_cast<char>(letter(random));
    // The appended number keeps names distinct even if their random letters agree.
    table->Names[n].Name = name + " " + std::to_string(n);
    table->Names[n].Code = codePrefix + std::to_string(n);
  }
  int slot = 0;
  for (int d = 0; d < dates; ++d) table->DateFindOrAdd(AddDaysText("01Jan10", d), slot);
  for (int n = 1; n <= names; ++n) {
    double price = start(random);
    for (int s = 1; s <= dates; ++s) {
      // Each factor lies between 0.97 and 1.03, so the price stays positive.
      price *= move(random);
      double value = price;
      table->SetValue(kSeriesClose, n, value, s);
    }
  }
  return CompaniesTextBytes({}, resortOnLoad, *table).Bytes;
}

}  // namespace tw::test
