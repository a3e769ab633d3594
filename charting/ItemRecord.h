#pragma once
// The settings of one plot item for one name of a chart: whether it is
// drawn, with which periods, levels, colours and styles. Buy/sell marks use
// the same record with a code and a caption. Arrays keep the numbers that
// screen files and the item tables use (Params[1] is the first period).
#include <cstdint>
#include <string>
#include <string_view>

#include "charting/OneBased.h"
#include "charting/OptionConversions.h"

namespace tw {

inline constexpr std::size_t kItemCodeChars = 4;
inline constexpr std::size_t kCaptionChars = 60;

struct TItemRecord {
  int32_t Tag = 0;
  std::string Code;     // a buy/sell record's item code, "NIL" when free
  std::string Caption;  // a buy/sell record's text
  TOneBased<int32_t, 5> Params;
  TOneBased<double, 2> Levels;
  TOneBased<bool, 2> Options;
  uint8_t Kind = 0;               // Momentum and MACD: average position
  uint8_t SubKind = 0;            // MACD: average type
  TOneBased<int32_t, 5> Colours;  // 0x00BBGGRR; [5] Ichimoku only
  TOneBased<TPenStyle, 3> Styles;
  bool Shown = false;
  TOneBased<bool, 4> Flags;

  // Captions longer than their field are cut.
  void SetCaption(std::string_view text) { Caption = text.substr(0, kCaptionChars); }

  bool operator==(const TItemRecord&) const = default;
};

// The places most items use: the line, then its high and low trigger lines.
inline constexpr int kItemLine = 1;
inline constexpr int kItemHighLine = 2;
inline constexpr int kItemLowLine = 3;
inline constexpr int kFlagShowHigh = 1;
inline constexpr int kFlagShowLow = 2;

// Ichimoku's places, named by what the chart defaults put in them.
namespace ichimoku {
inline constexpr int kBasePeriod = 1;        // Params: base line (26)
inline constexpr int kConversionPeriod = 2;  // conversion line (9)
inline constexpr int kLeadShift = 3;         // leading spans' forward shift (26)
inline constexpr int kSpanBPeriod = 4;       // second leading span (52)
inline constexpr int kLagShift = 5;          // lagging line's shift (26)
inline constexpr int kBaseColour = 1;        // Colours
inline constexpr int kConversionColour = 2;
inline constexpr int kSpanAColour = 3;
inline constexpr int kSpanBColour = 4;
inline constexpr int kLaggingColour = 5;
inline constexpr int kBaseStyle = 1;  // Styles
inline constexpr int kConversionStyle = 2;
inline constexpr int kLaggingStyle = 3;
}  // namespace ichimoku

}  // namespace tw
