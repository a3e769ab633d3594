#pragma once
// The value forms of a chart screen file's lines, read from the cursor of
// a reader over the whole file's bytes and written as CR LF lines in the C
// locale's number forms.
//
// A screen file is one value a line, so a line that is not what its place
// asks for means the file is damaged: a number line that holds no number
// (or none the field can hold) and any read past the end of the file fail
// the reader with a reason, and once it has failed every further read
// gives the empty value. Numbers outside a field's range are no damage:
// the readers below bring them into the range as each says.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "charting/OptionConversions.h"

namespace tw::screenfile {

// A whole number that fits 32 bits.
int32_t ReadLong(TTextReader& f);
// A whole number brought into low..high.
int32_t ReadClamped(TTextReader& f, int32_t low, int32_t high);
// An index of first..last; any other number reads as first.
int32_t ReadIndex(TTextReader& f, int32_t first, int32_t last);
// An index into the chart colour table; any other number reads as 0.
int32_t ReadColourIndex(TTextReader& f);
// A stored setting through its conversion to the in-memory value.
int ReadSetting(TTextReader& f, const TOptionConversion& conversion);
// A line style number as a pen style; any other number reads as solid.
TPenStyle ReadLineStyle(TTextReader& f);
// TRUE only for a line "TRUE"; any other line is FALSE.
bool ReadFlag(TTextReader& f);
// A real written with `decimals` places ("." the point).
double ReadFixed(TTextReader& f, int decimals);
// A text line's bytes as they are, cut to width; a bare LF in it becomes
// a space, as no text keeps a line break.
std::string ReadText(TTextReader& f, std::size_t width = std::string::npos);
// Lines whose content nothing reads, such as the blank lines that end
// every record.
void SkipLines(TTextReader& f, int n);

// A text cut to width, any line break in it written as a space.
void WriteText(TTextWriter& f, std::string_view text, std::size_t width = std::string::npos);
void WriteSetting(TTextWriter& f, const TOptionConversion& conversion, int value);

}  // namespace tw::screenfile
