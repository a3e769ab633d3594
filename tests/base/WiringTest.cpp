#include <gtest/gtest.h>

#include "base/Wiring.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

struct TService {
  int calls = 0;
};

TEST(Wiring, TellsUnboundFromBoundAndLaterPoints) {
  TWiring wiring;
  THook<void()> bound = [] {};
  THook<int(int)> unbound;
  THook<void()> waiting;
  TService service;
  TPort<TService> port = &service;
  TPort<TService> emptyPort;
  bool installed = false;
  wiring.Add("bound", bound);
  wiring.Add("unbound", unbound);
  wiring.Add("waiting", waiting);
  wiring.Add("port", port);
  wiring.Add("empty port", emptyPort);
  wiring.Watch("installed", [&] { return installed; });
  wiring.DeclareLater({{"waiting", "chart window"}, {"never registered", "downloads"}});

  EXPECT_EQ(wiring.Unbound(), (Names{"empty port", "installed", "unbound", "waiting"}));
  EXPECT_EQ(wiring.LaterNames(), (Names{"never registered", "waiting"}));
  EXPECT_EQ(wiring.LaterReason("waiting"), "chart window");
  EXPECT_EQ(wiring.LaterReason("bound"), "");

  installed = true;
  unbound = [](int n) { return n + 1; };
  emptyPort = &service;
  waiting = [] {};
  EXPECT_EQ(wiring.Unbound(), Names{});
  EXPECT_EQ(unbound(41), 42);
  EXPECT_EQ(emptyPort->calls, 0);
}

TEST(Wiring, APointThatGoesLeavesItsRegistryAndACopyIsNotRegistered) {
  TWiring wiring;
  THook<void()> kept;
  wiring.Add("kept", kept);
  {
    THook<void()> gone;
    wiring.Add("gone", gone);
    EXPECT_TRUE(wiring.Has("gone"));
  }
  EXPECT_FALSE(wiring.Has("gone"));

  THook<void()> copy = kept;
  copy = [] {};
  EXPECT_EQ(wiring.Unbound(), Names{"kept"});
  // Registered afresh under its own name, the copy carries its own state.
  wiring.Add("copy", copy);
  EXPECT_EQ(wiring.Unbound(), Names{"kept"});
}

TEST(Wiring, AnUnboundHookThatNoRegistryHoldsFiresNothing) {
  THook<int(int)> alone;
  EXPECT_FALSE(alone);
  EXPECT_EQ(alone(5), 0);
  THook<void()> outlived;
  {
    TWiring wiring;
    wiring.Add("outlived", outlived);
  }
  outlived();
}

TEST(Wiring, AHookDeclaredLaterFiresNothingWhileUnbound) {
  TWiring wiring;
  THook<bool()> later;
  wiring.Add("later", later);
  wiring.DeclareLater({{"later", "downloads"}});
  EXPECT_FALSE(later());
}

TEST(WiringDeathTest, FiringARegisteredHookNeitherBoundNorLaterIsAProgrammingError) {
  TWiring wiring;
  THook<void()> forgotten;
  wiring.Add("forgotten", forgotten);
  EXPECT_DEBUG_DEATH(forgotten(), "registry_");
}

}  // namespace
}  // namespace tw
