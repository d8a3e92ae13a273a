/*
 * Feeds made-up SDL events to a hidden window and checks what the world sees of them: pointer,
 * touches, keys, pause and quit, typed text, full screen and screenshots. The helpers fill in an
 * event and push it into SDL's queue; nothing happens until the test runs a Frame, which takes the
 * queued events in order. Several events pushed before one Frame therefore belong to the same
 * frame, and many checks rest on that. Window and SDL positions have y down, while the engine's
 * input reports y up.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::WindowWorld;

// Writes down the lifecycle calls in the order they come, so a test can check the sequence as well
// as any missing or doubled call.
struct LifecycleProbe : engine::Component {
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

// Events pushed into SDL's queue go the whole way a player's do: the host polls them at the frame's start.
class WindowInput : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use the
  // host without checking it again.
  void SetUp() override { ASSERT_TRUE(w.host) << w.error; }

  // SDL copies the event, so passing a local is fine. A result of 1 means queued; 0 means an event
  // filter dropped it, which fails the test too.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events use different members of the SDL_Event union, so the position must
    // go into the one that matches the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(w.host->window());
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(w.host->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(w.host->window());
    e.key.keysym.sym = key;
    Push(e);
  }
  // Touch coordinates are fractions of the window from 0 to 1, not pixels as for the mouse.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    e.window.windowID = SDL_GetWindowID(w.host->window());
    Push(e);
  }
  engine::Input& input() { return engine::Input::Of(w.world); }

  WindowWorld w{540, 960};
};

TEST_F(WindowInput, MouseIsThePointerAndTapsButtonsOnTheLetterboxedCanvas) {
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  auto& obj = w.world.CreateObject("Button", &canvas.gameObject());
  auto& rt = obj.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({100, 100});  // canvas units: pixels 50..150 across, 860..910 down
  rt.SetSizeDelta({200, 100});
  obj.AddComponent<engine::Image>();
  int clicks = 0;
  obj.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });

  // Pixel (100, 880) is canvas point (200, 160), inside the button's 100..300 by 100..200. Press
  // and release arrive in the same frame, so that frame must report both and still count a click.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 880);
  Mouse(SDL_MOUSEBUTTONUP, 100, 880);
  w.host->Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(input().GetPointerDown());
  EXPECT_TRUE(input().GetPointerUp());
  // The y comes from the window height: 960 - 880 = 80.
  EXPECT_EQ(input().pointerPosition(), (engine::Vector2{100, 80}));  // screen pixels, y up

  // Pixel 300 across is canvas 600, well past the button's right edge at 300, so the count must
  // stay at 1.
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 880);  // beside the button
  Mouse(SDL_MOUSEBUTTONUP, 300, 880);
  w.host->Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, FingersAreTouches) {
  Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
  w.host->Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_TRUE(input().touchSupported());
  // SDL's finger id 77 is replaced by the small number 0. The position is 0.25 * 540 = 135 across
  // and (1 - 0.5) * 960 = 480 up.
  EXPECT_EQ(input().touches()[0].fingerId, 0);
  EXPECT_EQ(input().touches()[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(input().touches()[0].position, (engine::Vector2{135, 480}));

  // The second finger gets number 1 and lands at 0.75 * 540 = 405 and (1 - 0.25) * 960 = 720,
  // while the first moves a quarter of the width, 135 pixels, in the same frame.
  Finger(SDL_FINGERDOWN, 91, 0.75f, 0.25f);
  Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
  w.host->Frame();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().FindTouch(0)->phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input().FindTouch(0)->deltaPosition, (engine::Vector2{135, 0}));
  EXPECT_EQ(input().FindTouch(1)->position, (engine::Vector2{405, 720}));

  Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  w.host->Frame();
  // A lifted finger is still listed as Ended for the frame in which it goes up and leaves the list
  // in the next, where only the second finger remains.
  EXPECT_EQ(input().FindTouch(0)->phase, engine::TouchPhase::Ended);
  w.host->Frame();
  EXPECT_EQ(input().touchCount(), 1);
}

TEST_F(WindowInput, EscapeAndThePhoneBackKeyAreTheBackKey) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Key(SDL_KEYDOWN, key);
    w.host->Frame();
    EXPECT_TRUE(input().BackKeyDown()) << SDL_GetKeyName(key);
    // Releasing the key before the next round means the second key is tested from a state with
    // nothing held.
    Key(SDL_KEYUP, key);
    w.host->Frame();
    EXPECT_FALSE(input().GetKey(engine::KeyCode::Escape));
  }
}

TEST_F(WindowInput, LosingFocusPausesOnlyAGameThatMustNotRunInTheBackground) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  w.host->Frame();
  // No setting was made yet, so this shows that running in the background is the default. The same
  // event pauses the world once that is turned off.
  EXPECT_FALSE(w.world.IsPaused());
  engine::Screen::Of(w.world).SetRunInBackground(false);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  w.host->Frame();
  EXPECT_TRUE(w.world.IsPaused());
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  w.host->Frame();
  EXPECT_FALSE(w.world.IsPaused());
}

TEST_F(WindowInput, F11TogglesFullScreen) {
  // The desktop full screen flag contains the plain full screen bit, so a non-zero result covers
  // both kinds.
  const auto fullscreen = [&] { return (SDL_GetWindowFlags(w.host->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  ASSERT_FALSE(fullscreen());
  Key(SDL_KEYDOWN, SDLK_F11);
  w.host->Frame();
  EXPECT_TRUE(fullscreen());
  Key(SDL_KEYDOWN, SDLK_F11);
  w.host->Frame();
  EXPECT_FALSE(fullscreen());
}

TEST_F(WindowInput, TypedTextGoesToTheOnScreenKeyboard) {
  engine::Keyboard& keyboard = engine::Keyboard::Of(w.world);
  EXPECT_FALSE(SDL_IsTextInputActive());
  ASSERT_TRUE(keyboard.Open({}));
  // SDL's text input is switched on by the frame after Open, so the check has to come after it.
  w.host->Frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The last letter takes two bytes in UTF-8, so the backspace below must remove a whole character
  // to leave "Ada"; removing one byte would leave broken text.
  std::snprintf(text.text.text, sizeof text.text.text, "Adaß");
  Push(text);
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);  // typing: Escape cancels the keyboard, it is not the back key
  w.host->Frame();
  EXPECT_EQ(keyboard.text(), "Ada");
  EXPECT_EQ(keyboard.status(), engine::Keyboard::Status::Canceled);
  EXPECT_FALSE(input().BackKeyDown());

  // Closing and opening again must start with empty text: the expected result is "Adaß", not
  // "AdaAdaß".
  keyboard.Close();
  ASSERT_TRUE(keyboard.Open({}));
  w.host->Frame();
  Push(text);
  Key(SDL_KEYDOWN, SDLK_RETURN);
  w.host->Frame();
  EXPECT_EQ(keyboard.text(), "Adaß");
  EXPECT_EQ(keyboard.status(), engine::Keyboard::Status::Done);
  // One more frame runs after Done before SDL's text input is expected to be off.
  w.host->Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowInput, MinimisingPausesAndClosingQuits) {
  auto& probe = w.world.CreateObject("Probe").AddComponent<LifecycleProbe>();
  // The reference cast throws if the world runs on another kind of clock, so the test can't go on
  // with a wrong assumption.
  auto& clock = dynamic_cast<engine::ManualClock&>(w.world.GetClock());
  w.host->Frame();
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(w.host->Frame());
  EXPECT_TRUE(w.world.IsPaused());
  // Taken after the frame that handled the minimising, so the count should stand still from here
  // until the window is restored.
  const uint64_t framesWhileAway = w.world.FrameCount();
  const engine::DateTime before = clock.UtcNow();
  // This is real waiting time. The check below asks for 0.1 s of the 0.12 s, which leaves some
  // room for how the time is measured.
  SDL_Delay(120);
  EXPECT_TRUE(w.host->Frame());
  EXPECT_EQ(w.world.FrameCount(), framesWhileAway);  // a backgrounded app gets no frames
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(w.host->Frame());
  EXPECT_FALSE(w.world.IsPaused());
  // The time away passed on the world's clock, as it does on a phone.
  EXPECT_GE(clock.UtcNow().SecondsSince(before), 0.1);

  Window(SDL_WINDOWEVENT_CLOSE);
  // Frame returns false to tell its caller to stop, having returned true even while paused.
  EXPECT_FALSE(w.host->Frame());
  EXPECT_TRUE(w.world.IsQuitting());
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST_F(WindowInput, F12SavesTheFrameIntoThePicturesFolder) {
  // The process id keeps test processes running side by side out of each other's folder, and
  // remove_all clears what an earlier run may have left. The save must create the folder itself,
  // as listing a missing one throws.
  const auto folder = std::filesystem::temp_directory_path() / ("lumen-shots-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // Something translucent on top, as the tutorial's dimmed backdrop: the saved picture is still opaque.
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  auto& shade = w.world.CreateObject("Shade", &canvas.gameObject());
  shade.AddComponent<engine::RectTransform>().Stretch();
  shade.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.1f, 0.5f});
  // The variable is set just around the frame that takes the picture, so later tests in this
  // process don't inherit it.
  setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
  Key(SDL_KEYDOWN, SDLK_F12);
  Key(SDL_KEYUP, SDLK_F12);
  w.host->Frame();
  unsetenv("XDG_PICTURES_DIR");
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) shots.push_back(entry.path());
  // The press and release of one key must give exactly one picture.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].extension(), ".png");
  SDL_Surface* png = IMG_Load(shots[0].c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  EXPECT_EQ(png->format->Amask, 0u);  // no see-through pixels in a shared screenshot
  SDL_FreeSurface(png);
  std::filesystem::remove_all(folder);
}

}  // namespace
