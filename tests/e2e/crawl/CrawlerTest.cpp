#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/crawl/Crawler.h"

namespace {

// Quits the game a while after it is armed, as a quit button that lets the saves go out first.
class QuitLater final : public engine::Component {
 public:
  double left = -1.0;

 protected:
  void Update() override {
    if (left < 0.0) return;
    left -= world().DeltaTime();
    if (left < 0.0) world().Quit();
  }
};

// A toy game: a menu whose buttons open a panel with a Close button, open a trap (a panel whose only button does
// nothing and which the back key cannot close), or quit; or a button that quits a little later under a veil that
// takes every tap.
class ToyGame final : public CrawlSession {
 public:
  enum class Extra { None, Trap, QuitLater };
  explicit ToyGame(Extra extra) : runner_(world_, out_, err_) {
    const bool withTrap = extra == Extra::Trap;
    auto& canvas = engine::Canvas::Create(world_, "Canvas").gameObject();
    // The menu first: what comes later lies on top, so an open panel covers it.
    Button(canvas, "Open", {100, 100}, [this] { panel_->SetActive(true); });
    if (extra != Extra::QuitLater) Button(canvas, "Quit", {400, 100}, [this] { world_.Quit(); });
    if (withTrap) Button(canvas, "OpenTrap", {700, 100}, [this] { trap_->SetActive(true); });
    panel_ = &Place(world_.CreateObject("Panel", &canvas), {0, 0}, {1080, 1920});
    Button(*panel_, "Close", {440, 900}, [this] { panel_->SetActive(false); });
    panel_->SetActive(false);
    if (withTrap) {
      trap_ = &Place(world_.CreateObject("Trap", &canvas), {0, 0}, {1080, 1920});
      Button(*trap_, "Stay", {440, 900}, [] {});
      trap_->SetActive(false);
    }
    if (extra == Extra::QuitLater) {
      auto& later = world_.CreateObject("Later").AddComponent<QuitLater>();
      Button(canvas, "QuitSoon", {700, 400}, [this, &later] {
        later.left = 3.0;
        veil_->SetActive(true);
      });
      veil_ = &Place(world_.CreateObject("Veil", &canvas), {0, 0}, {1080, 1920});
      veil_->SetActive(false);
    }
    runner_.host().Frame();
  }

  engine::World& world() override { return world_; }
  engine::ScriptRunner& runner() override { return runner_; }

 private:
  static engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& rt = object.AddComponent<engine::RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition(at);
    rt.SetSizeDelta(size);
    object.AddComponent<engine::Image>();
    return object;
  }
  void Button(engine::GameObject& parent, const char* name, engine::Vector2 at, std::function<void()> onClick) {
    Place(world_.CreateObject(name, &parent), at, {200, 100}).AddComponent<engine::Button>().onClick.AddListener(
        std::move(onClick));
  }

  engine::World world_;
  std::ostringstream out_, err_;
  engine::ScriptRunner runner_;
  engine::GameObject* panel_ = nullptr;
  engine::GameObject* trap_ = nullptr;
  engine::GameObject* veil_ = nullptr;
};

Crawler::Options Bounded(int steps) {
  Crawler::Options options;
  options.seed = 3;
  options.steps = steps;
  options.secondsPerTap = 0.1;
  options.backgroundEvery = 0;
  return options;
}

TEST(Crawler, AQuitStartsTheGameAgainAndTheCrawlGoesOn) {
  int starts = 0;
  Crawler crawler([&](int) { ++starts; return std::make_unique<ToyGame>(ToyGame::Extra::None); }, Bounded(40));
  EXPECT_TRUE(crawler.Run());
  const nlohmann::json report = crawler.Report();
  EXPECT_EQ(report["steps"], 40);
  EXPECT_GT(starts, 2) << "least-pressed first: Quit comes up every few taps";
  EXPECT_EQ(report["starts"], starts);
  EXPECT_EQ(report["screensOfTheGame"], 1) << report.dump();
  EXPECT_EQ(report["screensOfTheGameReached"], 1);
  EXPECT_TRUE(report["screensNeverReached"].empty());
}

// The quit comes due while the crawler swipes at the veil: a start again, not a dead end.
TEST(Crawler, AQuitComingDueUnderASwipeStartsTheGameAgain) {
  int starts = 0;
  Crawler crawler([&](int) { ++starts; return std::make_unique<ToyGame>(ToyGame::Extra::QuitLater); }, Bounded(40));
  EXPECT_TRUE(crawler.Run()) << crawler.Report().dump();
  EXPECT_GE(starts, 2) << "only the late quit ends a start here";
}

TEST(Crawler, APanelWithoutAWayOutIsAFailure) {
  Crawler crawler([](int) { return std::make_unique<ToyGame>(ToyGame::Extra::Trap); }, Bounded(40));
  EXPECT_FALSE(crawler.Run());
  ASSERT_FALSE(crawler.failures().empty());
  EXPECT_EQ(crawler.failures().front().screen, "Canvas/Trap");
}

TEST(Crawler, ScreensOfTheGameAreTheHiddenGroupsThatHoldButtons) {
  ToyGame game(ToyGame::Extra::Trap);
  EXPECT_EQ(Crawler::ScreensOfTheGame(game.world()), (std::vector<std::string>{"Canvas/Panel", "Canvas/Trap"}));
}

}  // namespace
