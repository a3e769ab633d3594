#pragma once
// The chart screen file: the whole screen in one text file of CR LF lines,
// every slot written whether in use or not, so every screen file has
// kScreenFileLines lines. A load reads the whole file into a
// TScreenFileRecord first and applies it only when every line read, so a
// damaged file never leaves a half-loaded screen.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "charting/ChartSettings.h"
#include "charting/LineData.h"
#include "charting/NameData.h"
#include "charting/NameItems.h"
#include "charting/ScreenSettings.h"
#include "charting/TextData.h"

namespace tw {

class TScreenData;
class INameLoader;

inline constexpr int kScreenFileLines = 43390;

// One chart's part of a screen file. Each item block holds its name's
// averages and trend lines.
struct TScreenFileChart {
  TChartSettings Settings;
  std::array<TNameItemsRecord, 5> Items;
  std::array<TLineData, 210> Lines;
  std::array<TFibData, 10> Fibonacci;
  std::array<TGannData, 10> Gann;
  std::array<TSpeedData, 10> SpeedLines;
  std::array<TTextData, 210> Texts;

  bool operator==(const TScreenFileChart&) const = default;
};

// The in-memory image of a screen file. A record just made holds what a
// reset screen's objects hold, so the fields a file does not store read
// as those.
struct TScreenFileRecord {
  TScreenFileRecord();

  std::string Title;
  bool WithoutName = false;
  std::array<TNameRecord, 6> Names;
  std::vector<TScreenFileChart> Charts;  // five
  TScreenSettings Settings;

  bool operator==(const TScreenFileRecord&) const = default;
};

// The file's bytes.
std::string ScreenFileBytes(const TScreenFileRecord& record);
// Reads the whole file's bytes into a record made fresh; on damage the
// status says what and where and the record must not be used.
TStatus ReadScreenFile(std::string bytes, TScreenFileRecord& record);

// The record of a screen as it stands: the title from the current screen
// file's description, name 1 cleared when withoutName.
void TakeScreenFileRecord(const TScreenData& screen, bool withoutName, TScreenFileRecord& record);
// Resets the screen and applies the record in full, reloading the names
// through the loader once all charts took their records.
void ApplyScreenFileRecord(TScreenData& screen, const TScreenFileRecord& record,
                           INameLoader& loader);

}  // namespace tw
