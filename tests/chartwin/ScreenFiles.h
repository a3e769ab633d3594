#pragma once
// Names of Companies files and chart screen files over them for the tests,
// the files saved by the engine: a screen of one to five charts (the price
// with two averages and their bands, RSI, MACD, point and figure,
// volatility) over a given name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"
#include "support/ProgramState.h"

namespace tw::test {

// The record of name n of a Companies file on disc, with its prices, as the
// chart-name dialog hands names out.
inline TNameRecord CompaniesName(const std::filesystem::path& file, int n) {
  TDatePrices table;
  EXPECT_TRUE(ReadCompaniesFileImage(file, table).ok());
  TNameRecord record;
  record.Name = table.Names[n].Name;
  record.Code = table.Names[n].Code;
  record.FileName = file.stem().string();
  record.SetExponents(table.Names[n].PriceExponent, table.Names[n].VolumeExponent);
  record.DateCount = table.DateCount;
  record.DateRow = table.DateRow;
  record.PriceRow = table.Names[n].Close;
  return record;
}

// A screen file of that many charts over the name, storing the name (or
// none, withoutName) and the title; its items take their settings from the
// chart defaults. False when it could not be written.
inline bool WriteScreenFile(const std::filesystem::path& file, const TNameRecord& name, int charts,
                            const std::string& title, bool withoutName = false) {
  TFakeSurface surface{800, 600};
  TScreenData screen{&surface};
  screen.PaintingEnabled = true;
  screen.LayoutCharts();
  FillScreen(screen, charts, 2);
  // The legends follow the name.
  for (int i = 1; i <= charts; ++i) screen.Chart(i).RemoveNameLegends(1);
  TNameData data;
  data.SetRecord(name);
  screen.SetScreenName(1, data);
  for (int i = 1; i <= charts; ++i) {
    screen.Chart(i).RecalcRanges();
    screen.Chart(i).SetRebuildLegends(true);
  }
  screen.Paint();
  for (int i = 1; i <= charts; ++i) screen.Chart(i).SetRebuildLegends(false);
  const std::string description = Current(fkScreen).Description;
  EditCurrent(fkScreen, [&title](TCurrentFile& f) { f.Description = title; });
  const bool saved = screen.SaveScreenFile(file, withoutName).ok();
  EditCurrent(fkScreen, [&description](TCurrentFile& f) { f.Description = description; });
  return saved;
}

}  // namespace tw::test
