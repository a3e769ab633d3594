#include <gtest/gtest.h>

#include "services/CmdParams.h"

namespace tw {
namespace {

TEST(CmdParams, KeepsTheFirstFourAndEmptiesTheRest) {
  TCmdParams params;
  const char* argv[] = {"tradewarden6", "/a", "Prices", "5", "four", "five"};
  params.ReadParams(6, argv);
  EXPECT_EQ(params.Params[1], "/a");
  EXPECT_EQ(params.Params[2], "Prices");
  EXPECT_EQ(params.Params[3], "5");
  EXPECT_EQ(params.Params[4], "four");

  // A second start hands over fewer parameters: the old ones must not stay.
  params.ReadParams({"/home/ann/Shares.ac7"});
  EXPECT_EQ(params.Params[1], "/home/ann/Shares.ac7");
  EXPECT_EQ(params.Params[2], "");
  EXPECT_EQ(params.Params[4], "");

  const char* none[] = {"tradewarden6"};
  CmdParams().ReadParams(1, none);
  EXPECT_EQ(CmdParams().Params[1], "");
}

}  // namespace
}  // namespace tw
