#pragma once
// The records of a chart screen file, one reader and one writer each. A
// reader takes the record's lines, with the blank lines that end it, from
// the reader's cursor into a given plain record; a writer appends the same
// lines. The fields a file does not store keep what the given record held,
// so the caller starts from the record it wants them to have. Once the
// reader has failed (see ScreenFileLines.h) a record read is incomplete
// and must not be used.
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "charting/AverageData.h"
#include "charting/ChartSettings.h"
#include "charting/ItemRecord.h"
#include "charting/LineData.h"
#include "charting/NameData.h"
#include "charting/NameItems.h"
#include "charting/ScreenSettings.h"
#include "charting/TextData.h"
#include "charting/TrendData.h"

namespace tw {

// Lines of each record in the file, its blank lines included.
inline constexpr int kScreenSettingsLines = 30;
inline constexpr int kNameRecordLines = 48;
inline constexpr int kChartSettingsLines = 49;
inline constexpr int kItemRecordLines = 24;
inline constexpr int kNameItemsLines = 580;
inline constexpr int kAverageRecordLines = 15;
inline constexpr int kTrendRecordLines = 11;
inline constexpr int kLineRecordLines = 11;
inline constexpr int kTextRecordLines = 10;

// The screen settings: the chart count brought into 1..5, a selected chart
// outside 1..count read as 1, colour indexes outside the table as 0,
// strengths and percentages brought into 0..100 with each chart end at
// least the one before it, a line thickness other than 2 as 1; the date
// style and scale position pass through their conversions.
void ReadScreenSettings(TTextReader& f, TScreenSettings& settings);
void WriteScreenSettings(TTextWriter& f, const TScreenSettings& settings);

// A name: cleared first, then its texts cut to their widths, a source
// kind other than 0, 1, 2 or 4 read as 0, the date count brought into
// 0..780, an exponent outside -4..3 left as cleared, and the date and
// price rows taken up to each CR LF (byte 10 is a value in them).
void ReadNameRecord(TTextReader& f, TNameRecord& record);
void WriteNameRecord(TTextWriter& f, const TNameRecord& record);

// A chart's settings: the current indexes outside their ranges read as 1,
// colour indexes outside the table as 0, a line thickness other than 2 as
// 1, the logo strength is brought into 0..100 and the stored kinds pass
// through their conversions. CurrentBuySell is not stored; ReservedFlag3
// reads as false.
void ReadSettings(TTextReader& f, TChartSettings& record);
void WriteSettings(TTextWriter& f, const TChartSettings& record);

// One item's settings; Kind, SubKind and Colours[5] are not stored.
void ReadItemRecord(TTextReader& f, TItemRecord& record);
void WriteItemRecord(TTextWriter& f, const TItemRecord& record);

// A name's item block: the bar and stochastic kinds and the 24 stored item
// records. Its flags, current average and trend, averages, trend lines
// and volatility record are records of their own or not stored.
void ReadNameItems(TTextReader& f, TNameItemsRecord& block);
void WriteNameItems(TTextWriter& f, const TNameItemsRecord& block);

void ReadAverageRecord(TTextReader& f, TAverageData& record);
void WriteAverageRecord(TTextWriter& f, const TAverageData& record);

// A trend line; its period is not stored.
void ReadTrendRecord(TTextReader& f, TTrendData& record);
void WriteTrendRecord(TTextWriter& f, const TTrendData& record);

// A drawn line, or the line fields of a Fibonacci, Gann or speed-line set.
void ReadLineRecord(TTextReader& f, TLineData& record);
void WriteLineRecord(TTextWriter& f, const TLineData& record);

void ReadTextRecord(TTextReader& f, TTextData& record);
void WriteTextRecord(TTextWriter& f, const TTextData& record);

}  // namespace tw
