// Before any test of the whole program runs, the program is put together
// once: a hook or port its root leaves bound to nothing stops the run at
// once, naming it. The tests that start the program would otherwise meet
// the missing part in their own ways (a question nothing answers, a part
// that is not there) long before the Wiring test names it, whichever of
// them are run.
#include <gtest/gtest.h>

#include "app/Program.h"
#include "base/TextHelpers.h"
#include "shell/ui/ProgramTestEnv.h"

namespace tw {
namespace {

class ProgramPutTogether : public testing::Environment {
 public:
  void SetUp() override {
    test::ProgramEnv env;
    TProgram program({});
    const bool started = program.Start();
    const std::vector<std::string> missing = program.Missing();
    if (started) test::RunUntil(test::StartUpDone);
    program.Stop();
    ASSERT_TRUE(missing.empty()) << "the program is not put together: nothing is bound to "
                                 << JoinWith(missing, ", ");
  }
};

[[maybe_unused]] testing::Environment* const kPutTogether =
    testing::AddGlobalTestEnvironment(new ProgramPutTogether);

}  // namespace
}  // namespace tw
