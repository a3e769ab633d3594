#pragma once
// Colours as the chart canvas takes them: 0x00BBGGRR.
#include <cstdint>

namespace tw::test::bgr {

inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kBlue = 0xFF0000;
inline constexpr int32_t kGreen = 0x008000;
inline constexpr int32_t kYellow = 0x00FFFF;
inline constexpr int32_t kGrey = 0x808080;
inline constexpr int32_t kPurple = 0x800080;
inline constexpr int32_t kTeal = 0x808000;

}  // namespace tw::test::bgr
