/*
 * Drives a world one Tick at a time and checks when component hooks, routines, scene loads and
 * per-world statics take effect. Small components record what reaches them, and the tests compare
 * the records with the expected order or count. Game time advances by the step given to Tick, so a
 * wait can be counted in frames. Several tests change the world from inside a hook or routine,
 * while the engine is still walking its own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Writes every hook as "name:Hook" into a log it does not own, so that hooks from several
// components form one sequence.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string name;
  Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Awake() override { log->push_back(name + ":Awake"); }
  void OnEnable() override { log->push_back(name + ":OnEnable"); }
  void Start() override { log->push_back(name + ":Start"); }
  void Update() override { log->push_back(name + ":Update"); }
  void OnDisable() override { log->push_back(name + ":OnDisable"); }
  void OnDestroy() override { log->push_back(name + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { log->push_back(name + (p ? ":Pause" : ":Resume")); }
  void OnApplicationQuit() override { log->push_back(name + ":Quit"); }
};

TEST(Lifecycle, HooksArriveInEngineOrder) {
  std::vector<std::string> log;  // outlives the world, whose teardown still reports OnDestroy
  World world;
  GameObject& obj = world.CreateObject("A");
  obj.AddComponent<Recorder>(&log, "a");
  world.Tick(1.0f / 60);
  world.Tick(1.0f / 60);
  obj.Destroy();  // between frames: gone at the end of the next one, without another update
  world.Tick(1.0f / 60);
  // Three ticks but two updates: the last one only carries out the destruction, with OnDisable
  // before OnDestroy.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(world.Find("A"), nullptr);
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  std::vector<std::string> log;  // outlives the world, whose teardown still reports OnDestroy
  World world;
  GameObject& parent = world.CreateObject("P");
  GameObject& child = world.CreateObject("C", &parent);
  // The child's own flag stays on; it is inactive only through its parent, and that alone must
  // hold back its hooks.
  parent.SetActive(false);
  child.AddComponent<Recorder>(&log, "c");
  world.Tick(0.1f);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  // Awake and OnEnable run inside SetActive, without a tick. Start is absent because no frame has
  // followed yet.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "c:OnDisable");
  // A path lookup also finds objects that are inactive.
  EXPECT_EQ(world.Find("P/C"), &child);
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
  std::vector<std::string> log;  // outlives the world, whose teardown still reports OnDestroy
  World world;
  world.CreateObject("A").AddComponent<Recorder>(&log, "a");
  GameObject& off = world.CreateObject("B");
  off.AddComponent<Recorder>(&log, "b");
  off.SetActive(false);
  // Drops the hooks of the set-up, among them those of "b" being switched on and off, so only the
  // notifications remain.
  log.clear();
  world.SetPaused(true);
  world.SetPaused(true);  // a repeated notification changes nothing
  world.SetPaused(false);
  world.Quit();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
}

TEST(Lifecycle, SceneLoadKeepsOnlyPersistentObjects) {
  World world;
  int builds = 0;
  world.RegisterScene("Start", [&](World& w) {
    ++builds;
    w.CreateObject("SceneThing");
  });
  world.LoadScene("Start");
  world.Tick(0.1f);
  GameObject& keeper = world.CreateObject("Keeper");
  world.DontDestroyOnLoad(keeper);
  // Loading the scene that is already loaded builds it again: the old scene object goes and the
  // builder runs a second time.
  world.LoadScene("Start");
  world.Tick(0.1f);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(world.Find("Keeper"), &keeper);
  EXPECT_EQ(world.Roots().size(), 2u);  // the keeper and one fresh scene object
}

struct Stepper : Component {
  std::vector<std::string> steps;
  engine::Routine Sequence() {
    steps.push_back("begin");
    co_await engine::Wait{0.5f};
    steps.push_back("half");
    // Awaiting a routine suspends this one until the inner one has ended, then goes on in the same
    // frame.
    co_await Nested();
    steps.push_back("end");
  }
  engine::Routine Nested() {
    co_await engine::NextFrame{};
    steps.push_back("nested");
  }
};

TEST(Routines, WaitForGameTimeAndNest) {
  World world;
  auto& s = world.CreateObject("S").AddComponent<Stepper>();
  s.StartRoutine(s.Sequence());
  EXPECT_EQ(s.steps, std::vector<std::string>{"begin"});  // runs to its first pause at once
  // 29 frames are about 0.483 seconds, just short of the half second.
  for (int i = 0; i < 29; ++i) world.Tick(1.0f / 60);
  EXPECT_EQ(s.steps.size(), 1u);
  world.Tick(1.0f / 60);  // 30 frames: half a second
  EXPECT_EQ(s.steps.back(), "half");
  // The nested routine was entered in the previous frame and waits for one more, so this tick
  // finishes both routines.
  world.Tick(1.0f / 60);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"begin", "half", "nested", "end"}));
}

// Covers both ways to lose a pending call. Disabling drops the first, and enabling again does not
// bring it back; destroying the object drops the second. The 20 frames, a third of a second, are
// well past both delays of 0.1.
TEST(Routines, CancelledWhenOwnerDisabledOrDestroyed) {
  World world;
  GameObject& obj = world.CreateObject("S");
  auto& s = obj.AddComponent<Stepper>();
  int fired = 0;
  s.After(0.1f, [&] { ++fired; });
  s.SetEnabled(false);
  s.SetEnabled(true);
  s.After(0.1f, [&] { ++fired; });
  obj.Destroy();
  for (int i = 0; i < 20; ++i) world.Tick(1.0f / 60);
  EXPECT_EQ(fired, 0);
}

struct SelfDisabler : Component {
  int after = 0;
  engine::Routine Run() {
    co_await engine::NextFrame{};
    SetEnabled(false);  // cancels the routine that is running right now
    co_await engine::NextFrame{};
    ++after;
  }
};

TEST(Routines, RoutineMayCancelItselfSafely) {
  World world;
  auto& c = world.CreateObject("X").AddComponent<SelfDisabler>();
  c.StartRoutine(c.Run());
  for (int i = 0; i < 5; ++i) world.Tick(1.0f / 60);
  // The wait after the cancellation is never resumed, so the line behind it does not run.
  EXPECT_EQ(c.after, 0);
}

TEST(WorldStatics, EachWorldHasItsOwn) {
  struct Counter {
    int value = 0;
  };
  World a;
  ++a.Static<Counter>().value;
  {
    // A new world becomes the current one with statics of its own; when it goes out of scope, the
    // world before it is current again with its values intact.
    World b;
    EXPECT_EQ(engine::WorldStatic<Counter>().value, 0);
    EXPECT_EQ(World::Current(), &b);
  }
  EXPECT_EQ(World::Current(), &a);
  EXPECT_EQ(engine::WorldStatic<Counter>().value, 1);
}

}  // namespace

namespace {

struct Hider : engine::Component {
  GameObject* other = nullptr;
  void Start() override {
    After(0.1f, [this] { other->SetActive(false); });  // cancels the other's routine mid-walk
  }
};

struct Ticker : engine::Component {
  int fired = 0;
  void Start() override { After(0.1f, [this] { ++fired; }); }
};

// Both waits start in the same frame and are due in the same frame. The hider's object was created
// first and its call runs first, so the ticker's call must vanish although it was already due.
TEST(Routines, ARoutineMayCancelAnotherOnesRoutine) {
  World world;
  auto& hider = world.CreateObject("A").AddComponent<Hider>();
  GameObject& b = world.CreateObject("B");
  auto& ticker = b.AddComponent<Ticker>();
  // Must be set before the first tick, because the hider's delayed call dereferences it.
  hider.other = &b;
  for (int i = 0; i < 20; ++i) world.Tick(1.0f / 60);
  EXPECT_EQ(ticker.fired, 0);
  EXPECT_FALSE(b.activeSelf());
}

struct Chain : engine::Component {
  int later = 0;
  // Ends without ever pausing, so it is finished while StartRoutine is still dealing with it, and
  // the delayed call it started must not be removed in its place.
  engine::Routine StartsAnotherAndEnds() {
    After(0.1f, [this] { ++later; });
    co_return;
  }
};

TEST(Routines, ARoutineThatEndsAtOnceKeepsTheOneItStarted) {
  World world;
  auto& c = world.CreateObject("C").AddComponent<Chain>();
  c.StartRoutine(c.StartsAnotherAndEnds());
  for (int i = 0; i < 10; ++i) world.Tick(1.0f / 60);
  EXPECT_EQ(c.later, 1);
}

struct WaitFromUpdate : engine::Component {
  double startedAt = -1;
  double firedAt = -1;
  bool nextFrameSameFrame = false;
  void Update() override {
    // The negative start value marks "not started", so the waits begin in one update only.
    if (startedAt >= 0) return;
    startedAt = world().TimeSinceStart();
    After(1.0f, [this] { firedAt = world().TimeSinceStart(); });
    const uint64_t frame = world().FrameCount();
    // The lambda captures nothing and gets its values as parameters, because a coroutine copies
    // its parameters into its own frame, while captures would be gone with the temporary lambda.
    StartRoutine([](WaitFromUpdate* self, uint64_t f) -> engine::Routine {
      co_await engine::NextFrame{};
      self->nextFrameSameFrame = self->world().FrameCount() == f;
    }(this, frame));
  }
};

TEST(Routines, WaitsStartedDuringAFrameCountFromTheNextOne) {
  World world;
  auto& w = world.CreateObject("W").AddComponent<WaitFromUpdate>();
  for (int i = 0; i < 12; ++i) world.Tick(0.25f);
  // With steps of 0.25 the wait takes four further frames. Counting the frame that started it
  // would give 0.75. The step is exact in binary, so the sum is exact too.
  EXPECT_DOUBLE_EQ(w.firedAt - w.startedAt, 1.0);
  EXPECT_FALSE(w.nextFrameSameFrame);
}

struct Builder : engine::Component {
  void Awake() override {
    gameObject().AddComponent<Ticker>();  // grows the component list while it is being activated
    world().CreateObject("Child", &gameObject());
  }
};

TEST(Lifecycle, HooksThatAddComponentsDuringActivationAreSafe) {
  World world;
  GameObject& screen = world.CreateObject("Screen");
  // Switched off first so that Awake is held back and runs within SetActive below, while the
  // components are being activated.
  screen.SetActive(false);
  screen.AddComponent<Builder>();
  screen.SetActive(true);
  ASSERT_NE(screen.GetComponent<Ticker>(), nullptr);
  EXPECT_TRUE(screen.GetComponent<Ticker>()->isActiveAndEnabled());
  EXPECT_NE(world.Find("Screen/Child"), nullptr);
}

}  // namespace
