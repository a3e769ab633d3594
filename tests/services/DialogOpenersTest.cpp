/*
 * Checks that the dialog openers forward to the controllers bound in the environment's gen object,
 * and that they do nothing once those pointers are null. Both local controllers extend shared
 * fakes: the down controller appends to the environment's call log, which keeps the order of
 * calls, while page numbers go to a vector of their own. The fixture binds both before a test body
 * runs. The table test reuses one fixture, so it clears the call log and the messages between
 * rows.
 */
#include <gmock/gmock.h>

#include "services/DialogOpeners.h"
#include "services/GenSwitchTestSupport.h"
#include "support/FakeDownController.h"

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DownController : public test::FakeDownController {
 public:
  using FakeDownController::FakeDownController;
  // A test sets this before the call, because the fake options dialog does not change it while it
  // is shown.
  bool switched = false;
  bool SwitchedToCodeNames() const override { return switched; }
  void ShowAddCodes() override { log.push_back("Down.ShowAddCodes"); }
  void ShowEditNamesToCodes() override { log.push_back("Down.ShowEditNamesToCodes"); }
};

class Comp : public test::FakeControllers::Comp {
 public:
  using test::FakeControllers::Comp::Comp;
  std::vector<int> pages;
  void ShowNameCheckDialog(int page) override { pages.push_back(page); }
};

struct DialogOpenersTest : ::testing::Test {
  DialogOpenersTest() {
    env.gen.DownSwitch = &down;
    env.gen.CompSwitch = &comp;
    MasterFiles.Count = 1;
  }
  // Declared ahead of the two controllers: members are built in this order, and both constructors
  // are handed this object's call log.
  test::GenSwitchEnv env;
  DownController down{env.controllers.calls};
  Comp comp{env.controllers.calls};
};

TEST_F(DialogOpenersTest, SwitchingToCodeNamesOffersTheAddCodesDialog) {
  // A question needs both the switch and at least one source. The last row has switched true but a
  // count of 0, so nothing is asked and the add-codes dialog stays closed.
  const struct {
    bool switched;
    int sources;
    int answer;
    bool asked;
    bool addCodes;
  } cases[] = {
      {true, 1, mrYes, true, true},
      {true, 2, mrNo, true, false},
      {false, 1, mrYes, false, false},
      {true, 0, mrYes, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.switched << " " << c.sources);
    env.controllers.calls.clear();
    env.port.messages.clear();
    down.switched = c.switched;
    MasterFiles.Count = c.sources;
    // Queued just for the rows that expect a question, so that no unused answer is left for a
    // later row to take.
    if (c.asked) env.port.QueueAnswer(c.answer);
    ShowDownloadOptions(env.gen, 4);
    std::vector<std::string> expected = {"Down.ShowDownloadOptions 4"};
    if (c.addCodes) expected.push_back("Down.ShowAddCodes");
    EXPECT_EQ(env.controllers.calls, expected);
    ASSERT_EQ(env.port.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(env.port.messages[0].heading, "Update Files by Code Name");
      EXPECT_EQ(env.port.messages[0].kind, MsgKind::Confirmation);
      EXPECT_EQ(env.port.messages[0].buttons, mbYesNo);
    }
  }
}

TEST_F(DialogOpenersTest, OpenersReachTheirControllersAndNothingWhenUnbound) {
  ShowNameCheck(env.gen, 2);
  ShowAddCodes(env.gen);
  ShowEditNamesToCodes(env.gen);
  EXPECT_THAT(comp.pages, ElementsAre(2));
  EXPECT_THAT(env.controllers.calls, ElementsAre("Down.ShowAddCodes", "Down.ShowEditNamesToCodes"));

  env.gen.DownSwitch = nullptr;
  env.gen.CompSwitch = nullptr;
  env.controllers.calls.clear();
  ShowNameCheck(env.gen, 1);
  ShowDownloadOptions(env.gen, 0);
  ShowAddCodes(env.gen);
  // Still the single 2 from the bound call; the page 1 requested after unbinding went nowhere.
  EXPECT_THAT(comp.pages, ElementsAre(2));
  EXPECT_THAT(env.controllers.calls, IsEmpty());
}

}  // namespace
}  // namespace tw
