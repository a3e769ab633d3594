/*
 * Exercises a registry of named connection points: hooks that hold a function, ports that hold a
 * pointer, and watched conditions. The registry reports which points are still unbound, apart from
 * those declared as bound later, and unbinds them when it is destroyed. Points and registry may go
 * in either order, so each has to let go of the other.
 */
#include <gtest/gtest.h>

#include <memory>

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

  // The names come back sorted, not in the order of registration. Missing() is Unbound() less the
  // points declared later, so "waiting" drops out. A name that was declared but never registered
  // shows up in LaterNames() alone.
  EXPECT_EQ(wiring.Unbound(), (Names{"empty port", "installed", "unbound", "waiting"}));
  EXPECT_EQ(wiring.Missing(), (Names{"empty port", "installed", "unbound"}));
  EXPECT_EQ(wiring.LaterNames(), (Names{"never registered", "waiting"}));
  EXPECT_EQ(wiring.LaterReason("waiting"), "chart window");
  EXPECT_EQ(wiring.LaterReason("bound"), "");

  // State is read at the time of asking, so binding a point afterwards needs no new registration.
  installed = true;
  unbound = [](int n) { return n + 1; };
  emptyPort = &service;
  waiting = [] {};
  EXPECT_EQ(wiring.Unbound(), Names{});
  EXPECT_EQ(wiring.Missing(), Names{});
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

  // A copy does not take over the registration: binding it leaves "kept" unbound.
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
  // With nothing bound, the call returns the zero value of its result type.
  EXPECT_EQ(alone(5), 0);
  THook<void()> outlived;
  {
    TWiring wiring;
    wiring.Add("outlived", outlived);
  }
  // The registry went first, so the hook no longer counts as registered and may be called while
  // unbound.
  outlived();
}

TEST(Wiring, AHookDeclaredLaterFiresNothingWhileUnbound) {
  TWiring wiring;
  THook<bool()> later;
  wiring.Add("later", later);
  wiring.DeclareLater({{"later", "downloads"}});
  EXPECT_FALSE(later());
}

TEST(Wiring, GoingItUnbindsEveryPointTheLastRegisteredFirst) {
  TService service;
  THook<void()> hook = [] {};
  TPort<TService> port = &service;
  std::vector<std::string> released;
  bool installed = true;
  // A binding whose release ends the owner of a point registered earlier:
  // that point leaves the registry by itself, and is not unbound twice.
  auto owned = std::make_unique<THook<void()>>([] {});
  THook<void()> owner;
  {
    TWiring wiring;
    wiring.Watch(
        "first", [] { return true; }, [&] { released.push_back("first"); });
    wiring.Add("hook", hook);
    wiring.Add("owned", *owned);
    // Moving the pointer leaves the hook itself at the address that was registered. From here the
    // binding of owner keeps it alive, so unbinding owner destroys it.
    owner = [kept = std::shared_ptr<THook<void()>>(std::move(owned))] {};
    wiring.Add("owner", owner);
    wiring.Add("port", port);
    wiring.Watch(
        "last", [&] { return installed; },
        [&] {
          released.push_back("last");
          installed = false;
        });
  }
  // Release runs last, port, owner, hook, first. "owned" has left by the time its turn would come,
  // because it went with owner's binding.
  EXPECT_EQ(released, (Names{"last", "first"}));
  EXPECT_FALSE(installed);
  EXPECT_FALSE(hook);
  EXPECT_FALSE(owner);
  EXPECT_EQ(port.get(), nullptr);
  hook();  // let go: fires nothing, asserts nothing
}

// A window made again while its predecessor is still going takes the
// names of its own hooks over; the predecessor then goes unnoticed.
TEST(Wiring, AWindowMadeAgainTakesItsPointsNamesOver) {
  TWiring wiring;
  auto going = std::make_unique<THook<void()>>();
  wiring.Replace("Window 102.OnChart", *going);
  THook<void()> made;
  wiring.Replace("Window 102.OnChart", made);
  EXPECT_EQ(wiring.Unbound(), Names{"Window 102.OnChart"});
  made = [] {};
  EXPECT_EQ(wiring.Unbound(), Names{});
  // The older hook no longer holds the name, so its end must not remove the entry that now belongs
  // to made.
  going.reset();
  EXPECT_TRUE(wiring.Has("Window 102.OnChart"));
  made = nullptr;
  EXPECT_EQ(wiring.Unbound(), Names{"Window 102.OnChart"}) << "still the made window's";
}

TEST(WiringDeathTest, FiringARegisteredHookNeitherBoundNorLaterIsAProgrammingError) {
  TWiring wiring;
  THook<void()> forgotten;
  wiring.Add("forgotten", forgotten);
  // The second argument must match the text printed on failure. In builds with NDEBUG the
  // statement simply runs and no death is expected.
  EXPECT_DEBUG_DEATH(forgotten(), "registry_");
}

}  // namespace
}  // namespace tw
