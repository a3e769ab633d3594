#pragma once
// Companies files that look like a user's, for the benchmarks and the
// build's training run: names in no order, each with a close price on every
// date that drifts by up to 3% a day. The same arguments always give the
// same bytes.
#include <cstdint>
#include <string>

namespace tw::test {

// The bytes of a Companies file of `names` names by `dates` dates from
// 01Jan10; resortOnLoad is the file's own request to sort its names when
// it is loaded. Name n's code is codePrefix followed by n.
std::string GenerateCompaniesBytes(int names, int dates, bool resortOnLoad, std::uint64_t seed,
                                   const std::string& codePrefix = "C");

}  // namespace tw::test
