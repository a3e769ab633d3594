#pragma once
// A row of the Companies name list, as the name list tests build them.
#include <string>

#include "data/PriceDataList.h"

namespace tw::test {

inline TPriceDataRec Entry(const std::string& file, const std::string& name,
                           const std::string& code, double price = 0,
                           const std::string& date = "") {
  TPriceDataRec record;
  record.File = file;
  record.Name = name;
  record.Code = code;
  record.Price = price;
  record.Date = date;
  return record;
}

}  // namespace tw::test
