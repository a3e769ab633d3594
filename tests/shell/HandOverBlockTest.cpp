/*
 * Checks how parameters are packed into a block of bytes and read back. EncodeTextArea joins them
 * with NULs, EncodeCopyData puts a header of three numbers before that area, and DecodeTextArea
 * splits it again. THandOverReader is fed bytes in pieces of whatever size and hands out one
 * message for each call of Next, keeping what is left over for the following call.
 */
#include <gtest/gtest.h>

#include "shell/HandOverBlock.h"

namespace tw {
namespace {

using Params = std::vector<std::string>;
using TResult = THandOverReader::TResult;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(HandOverBlock, TwoParametersMakeATextAreaOfTheirLengthsEachPlusOneAndOneMore) {
  const Params params = {"Smith.ac7", "caf\xc3\xa9"};
  const std::string area = EncodeTextArea(params);
  // The accented letter takes two bytes in UTF-8, so the second text counts 5 and the area is 10 +
  // 6 + 1 = 17 bytes.
  EXPECT_EQ(area.size(), (9 + 1) + (5 + 1) + 1u);
  EXPECT_EQ(area, std::string("Smith.ac7\0caf\xc3\xa9\0\0", 17));
  EXPECT_EQ(DecodeTextArea(area), params);

  const std::string block = EncodeCopyData(0x54573601, params);
  // Message number, tag and area length, each four bytes with the lowest first: 0x54573601 becomes
  // 01 36 57 54. The area starts at byte 12.
  EXPECT_EQ(block.substr(0, 12), Bytes({0x4A, 0, 0, 0, 0x01, 0x36, 0x57, 0x54, 17, 0, 0, 0}));
  EXPECT_EQ(block.substr(12), area);
}

TEST(HandOverBlock, ReadingStopsAtAnEmptyParameterAndNeverPassesTheArea) {
  struct Row {
    std::string area;
    Params params;
  };
  const Row rows[] = {
      {std::string("a\0\0b\0\0", 6), {"a"}},   // an empty argument ends the list
      {std::string("a\0b\0", 4), {"a", "b"}},  // no final NUL
      {std::string("a\0bc", 4), {"a"}},        // the last one never ended
      {std::string("", 0), {}},                // nothing at all
      {std::string("\0", 1), {}},              // no parameters
  };
  for (const Row& row : rows) EXPECT_EQ(DecodeTextArea(row.area), row.params);
}

TEST(HandOverBlock, TheReaderCutsMessagesAsTheirBytesArriveAndRefusesMalformedOnes) {
  const std::string stream = EncodeCopyData(7, {"one", "two"}) + EncodeRestore();
  THandOverReader reader;
  THandOverMessage message;
  // The first block is 12 header bytes and 9 of area, 21 in all, so after 16 bytes the header is
  // complete but the area is not.
  for (std::size_t i = 0; i < 16; ++i) {
    reader.Feed(stream.substr(i, 1));
    ASSERT_EQ(reader.Next(message), TResult::NeedMore) << i;
  }
  reader.Feed(stream.substr(16));
  ASSERT_EQ(reader.Next(message), TResult::Message);
  EXPECT_EQ(message.number, kCopyDataMessage);
  EXPECT_EQ(message.tag, 7u);
  EXPECT_EQ(DecodeTextArea(message.area), (Params{"one", "two"}));
  ASSERT_EQ(reader.Next(message), TResult::Message);
  EXPECT_EQ(message.number, RestoreMessage());
  EXPECT_EQ(reader.Next(message), TResult::NeedMore);

  THandOverReader oversized;
  // No area byte is fed: the length alone is enough for the refusal.
  oversized.Feed(EncodeNumber(kCopyDataMessage) + EncodeNumber(7) +
                 EncodeNumber(static_cast<std::uint32_t>(kMaxTextArea + 1)));
  EXPECT_EQ(oversized.Next(message), TResult::Malformed);

  THandOverReader unknown;
  unknown.Feed(EncodeNumber(0x1234));
  EXPECT_EQ(unknown.Next(message), TResult::Malformed);
}

TEST(HandOverBlock, ADeclaredLengthShorterThanTheTextIsReadNoFurther) {
  std::string block = EncodeCopyData(7, {"Smith.ac7"});
  // Byte 8 is the lowest byte of the length. "Smi" has no NUL, so it yields no parameter, and the
  // next number is read from the text left behind.
  block[8] = 3;  // "Smi" only
  THandOverReader reader;
  reader.Feed(block);
  THandOverMessage message;
  ASSERT_EQ(reader.Next(message), TResult::Message);
  EXPECT_EQ(message.area, "Smi");
  EXPECT_TRUE(DecodeTextArea(message.area).empty());
  EXPECT_EQ(reader.Next(message), TResult::Malformed);  // the rest is no message
}

TEST(HandOverBlock, TheRestoreMessageNumberIsFixedAndIsNoCopyData) {
  EXPECT_EQ(RestoreMessage(), MessageNumber("RunOnlyOnce: EnsureRestore"));
  EXPECT_GE(RestoreMessage(), 0xC000u);
  EXPECT_NE(RestoreMessage(), kCopyDataMessage);
  std::uint32_t value = 0;
  // A number needs four bytes.
  EXPECT_FALSE(ReadNumber("abc", value));
  EXPECT_TRUE(ReadNumber(EncodeNumber(1), value));
  EXPECT_EQ(value, 1u);
}

}  // namespace
}  // namespace tw
