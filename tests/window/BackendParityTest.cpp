#include <gtest/gtest.h>

#include <functional>

#include "engine/headless/DumpRegistry.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/headless/SceneDump.h"
#include "engine/platform/Input.h"
#include "engine/platform/WindowKeys.h"
#include "engine/ui/UiInput.h"
#include "game/scene/GalleryScene.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::WindowWorld;

// One play of the gallery, told to a backend: frames, a key to the next page, a swipe to the next, taps on the
// previous and the next arrow, a wheel notch. Positions are screen pixels of a 1080×1920 screen, y up.
struct Player {
  std::function<void()> frame;
  std::function<void()> nextKey;
  std::function<void()> wheelTowardsPlayer;
  std::function<void(engine::Vector2)> down, move, up;

  void Play() {
    for (int i = 0; i < 3; ++i) frame();
    nextKey();
    for (int i = 0; i < 20; ++i) frame();
    down({700, 900});
    frame();
    move({500, 910});
    frame();
    up({300, 920});  // a swipe to the left: the next page
    frame();
    down({116, 1920 - 1846});  // the previous arrow's centre
    up({116, 1920 - 1846});
    frame();
    down({964, 1920 - 1846});
    up({964, 1920 - 1846});
    frame();
    wheelTowardsPlayer();
    for (int i = 0; i < 30; ++i) frame();
  }
};

nlohmann::json State(engine::World& world) {
  return {{"frames", world.FrameCount()},
          {"scene", engine::SceneDump::Of(world)},
          {"gallery", *engine::DumpRegistry::Of(world).Dump("gallery")}};
}

TEST(BackendParity, HeadlessAndWindowRunTheGalleryToTheSameState) {
  engine::World headless(WindowWorld::Options());
  {
    const engine::World::Scope scope(headless);
    RegisterGalleryScene(headless);
    headless.LoadScene("Gallery");
  }
  engine::HeadlessHost host(headless);
  engine::Input& input = engine::Input::Of(headless);
  Player{[&] { host.Frame(); },
         [&] {
           headless.Static<engine::WindowKeys>().horizontal = 1;
           host.Frame();
           headless.Static<engine::WindowKeys>().Clear();
         },
         [&] {
           headless.Static<engine::WindowKeys>().wheel = -1.0f;
           host.Frame();
           headless.Static<engine::WindowKeys>().Clear();
         },
         // As the script runner does: the screen is the canvas, and the pointer goes to the buttons too.
         [&](engine::Vector2 p) {
           input.FeedPointerDown(p);
           engine::UiInput::PointerDown(headless, p);
         },
         [&](engine::Vector2 p) { input.FeedPointerMove(p); },
         [&](engine::Vector2 p) {
           input.FeedPointerUp(p);
           engine::UiInput::PointerUp(headless, p);
         }}
      .Play();

  WindowWorld w{540, 960};  // half the headless screen: the same gestures at half the pixels
  ASSERT_TRUE(w.host) << w.error;
  RegisterGalleryScene(w.world);
  w.world.LoadScene("Gallery");
  const auto push = [&](Uint32 type, engine::Vector2 p) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(p.x / 2), y = (1920 - static_cast<int>(p.y)) / 2;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  Player{[&] { w.host->Frame(); },
         [&] {
           SDL_Event e{};
           e.type = SDL_KEYDOWN;
           e.key.keysym.sym = SDLK_RIGHT;
           SDL_PushEvent(&e);
           w.host->Frame();
         },
         [&] {
           SDL_Event e{};
           e.type = SDL_MOUSEWHEEL;
           e.wheel.y = -1;
           e.wheel.preciseY = -1.0f;
           SDL_PushEvent(&e);
           w.host->Frame();
         },
         [&](engine::Vector2 p) { push(SDL_MOUSEBUTTONDOWN, p); },
         [&](engine::Vector2 p) { push(SDL_MOUSEMOTION, p); },
         [&](engine::Vector2 p) { push(SDL_MOUSEBUTTONUP, p); }}
      .Play();

  const nlohmann::json a = State(headless), b = State(w.world);
  // Next by key, next by swipe, previous and next by the arrows, next by the wheel.
  EXPECT_EQ(a["gallery"]["index"], 3);
  EXPECT_EQ(a, b) << a.dump(1).substr(0, 2000) << "\n----\n" << b.dump(1).substr(0, 2000);
}

}  // namespace
