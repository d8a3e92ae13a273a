/*
 * Runs small play scripts against a world with a canvas, a few buttons and a probe component, then
 * compares exit code, messages and what the probe saw. A script is checked as a whole before it
 * runs, so a bad line gives a script error without a single frame, while a failed press or
 * expectation stops it on the way with another code. Input reaches the game through the same
 * touch, key and keyboard state a component reads. An expect line looks at the latest dump, so a
 * dump has to come before it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioChannel.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Input.h"
#include "engine/platform/RecordingAudioDevice.h"
#include "engine/platform/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::ScriptRunner;

// Watches what a game component would see of the script's input, frame by frame.
class Probe final : public engine::Component {
 public:
  int frames = 0;
  // Counts frames, not presses: a key held for two frames would count twice.
  int backKeyFrames = 0;
  int spaceFrames = 0;
  int clicks = 0;
  int pauses = 0;
  int resumes = 0;
  bool quitSeen = false;
  std::vector<engine::TouchPhase> phases;
  float moved = 0.0f;
  std::string typed;

 protected:
  void Update() override {
    ++frames;
    const auto& input = engine::Input::Current();
    if (input.BackKeyDown()) ++backKeyFrames;
    if (input.GetKeyDown(engine::KeyCode::Space)) ++spaceFrames;
    if (const auto* touch = input.FindTouch(0)) {
      // Repeated phases are stored once, so a long drag shows as a single Moved; the distance is
      // still summed over every frame.
      if (phases.empty() || phases.back() != touch->phase) phases.push_back(touch->phase);
      moved += touch->deltaPosition.x;
    }
    auto& keyboard = engine::Keyboard::Current();
    if (keyboard.status() == engine::Keyboard::Status::Done) {
      typed = keyboard.text();
      // Closed once the text is taken, so the same submission is not read again in the next frame.
      keyboard.Close();
    }
  }
  void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
  void OnApplicationQuit() override { quitSeen = true; }
};

// Sets up the shared scene. The order of creation matters: the probe and the canvas are root
// objects 0 and 1, and the canvas children are Play Button, Locked, Label and Hidden, which the
// scene dump test addresses by index.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    auto& probeObject = world.CreateObject("Probe");
    probe = &probeObject.AddComponent<Probe>();
    auto& canvas = engine::Canvas::Create(world, "Canvas").gameObject();
    // Covers 100 to 300 across and 100 to 200 up, so its middle is (200, 150), the point named in
    // the error message of the curtain test.
    Place(world.CreateObject("Play Button", &canvas), {100, 100})
        .AddComponent<engine::Button>()
        .onClick.AddListener([this] { ++probe->clicks; });
    Place(world.CreateObject("Locked", &canvas), {100, 400}).AddComponent<engine::Button>().SetInteractable(false);
    world.CreateObject("Label", &canvas);
    world.CreateObject("Hidden", &canvas).SetActive(false);
    // Built anew at each dump, so it shows the probe's values of that moment. The ratio is a float
    // on purpose: widened to double it is not exactly 0.1.
    engine::DumpRegistry::Of(world).Register("probe", [this] {
      return nlohmann::json{{"clicks", probe->clicks},
                            {"frames", probe->frames},
                            {"typed", probe->typed},
                            {"ratio", 0.1f},
                            {"list", {{{"x", "a"}}, {{"x", "b"}}}}};
    });
  }

  // A 200 x 100 picture whose lower left corner is at `at` on the canvas.
  static engine::GameObject& Place(engine::GameObject& object, engine::Vector2 at) {
    auto& rt = object.AddComponent<engine::RectTransform>();
    // With anchors and pivot in the lower left corner, the position is simply the distance from
    // the canvas corner.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition(at);
    rt.SetSizeDelta({200, 100});
    // The picture is what a tap can hit: the curtain is placed without a button and still takes
    // the press.
    object.AddComponent<engine::Image>();
    return object;
  }

  // Uses a new runner for each script, while the world, its clock and the probe's counts carry on.
  // Both outputs are emptied first, so messages belong to the latest script.
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    ScriptRunner runner(world, out, err);
    return runner.Run(script, "play.txt");
  }

  engine::World world;
  Probe* probe = nullptr;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ScriptRunnerTest, WaitRunsSixtyFramesASecond) {
  // The script mixes a byte order mark, a comment, both kinds of line ending, a blank line,
  // indentation and trailing spaces; only the two waits count, 60 and 30 frames.
  ASSERT_EQ(Run("\xEF\xBB\xBF# warm up\r\n\r\nwait 1\r\n  wait 0.5  \n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(probe->frames, 90);
}

TEST_F(ScriptRunnerTest, PressTapsTheMiddleOfTheButtonAsAFingerWould) {
  ASSERT_EQ(Run("press Canvas/Play Button\npress Canvas/Play Button\ndump probe\nexpect $.clicks 2\n"),
            ScriptRunner::kOk)
      << err.str();
  EXPECT_EQ(probe->clicks, 2);
  EXPECT_EQ(probe->frames, 4);  // each tap: the finger down for a frame, then up
  using P = engine::TouchPhase;
  EXPECT_EQ(probe->phases, (std::vector<P>{P::Began, P::Ended, P::Began, P::Ended}));
  // JSON objects are printed with sorted keys, so "clicks" comes first.
  EXPECT_EQ(out.str().substr(0, 11), "{\"clicks\":2");
}

TEST_F(ScriptRunnerTest, WhatLiesOnTopTakesThePressUnlessTheScriptAsksForTheShortcut) {
  // Covers 150 to 350 across and 120 to 220 up and was created after the button, so it lies over
  // the button's middle at (200, 150).
  auto& curtain = Place(world.CreateObject("Curtain", world.Find("Canvas")), {150, 120});
  EXPECT_EQ(Run("press Canvas/Play Button\n"), ScriptRunner::kCheckFailed);
  EXPECT_EQ(err.str(), "play.txt:1: press Canvas/Play Button: the tap at (200, 150) goes to Canvas/Curtain\n");
  EXPECT_EQ(probe->clicks, 0);

  auto* group = &curtain.AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);  // a faded-out overlay that lets taps through
  ASSERT_EQ(Run("press Canvas/Play Button\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(probe->clicks, 1);

  group->SetBlocksRaycasts(true);
  // The direct form clicks the button without asking what lies over it, so the blocking curtain
  // makes no difference.
  ASSERT_EQ(Run("press-direct Canvas/Play Button\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(probe->clicks, 2);
}

TEST_F(ScriptRunnerTest, ScreenshotAsksForTheNextFrameInTheScreenshotFolder) {
  const auto base = std::filesystem::temp_directory_path() / ("lumen-shots-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left.
  std::filesystem::remove_all(base);
  const auto folder = base / "not" / "there";  // made on the first screenshot
  ScriptRunner runner(world, out, err);
  runner.SetScreenshotFolder(folder);
  ASSERT_EQ(runner.Run("screenshot 01_welcome\n", "play.txt"), ScriptRunner::kOk) << err.str();
  const auto& requests = engine::Screen::Of(world).screenshotRequests();
  ASSERT_EQ(requests.size(), 1u);
  // The script gives the bare name; the runner adds the folder and the extension.
  EXPECT_EQ(requests[0].path, folder / "01_welcome.png");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(probe->frames, 1);  // the frame that is drawn into it
  std::filesystem::remove_all(base);
}

TEST_F(ScriptRunnerTest, AScreenshotFolderThatCannotBeMadeFailsTheScript) {
  ScriptRunner runner(world, out, err);
  // Directories cannot be created in /proc, not even by root, so this fails whoever runs the test.
  runner.SetScreenshotFolder("/proc/lumen-shots");
  EXPECT_EQ(runner.Run("screenshot 01_welcome\n", "play.txt"), ScriptRunner::kCheckFailed);
  EXPECT_NE(err.str().find("screenshot: cannot make the folder /proc/lumen-shots"), std::string::npos) << err.str();
  EXPECT_TRUE(engine::Screen::Of(world).screenshotRequests().empty());
}

TEST_F(ScriptRunnerTest, KeysGoDownForExactlyOneFrame) {
  ASSERT_EQ(Run("key back\nwait 0.5\nkey space\nkey back\n"), ScriptRunner::kOk) << err.str();
  // One frame for each of the two presses; a key that stayed down would also count in the 30
  // frames of waiting between them.
  EXPECT_EQ(probe->backKeyFrames, 2);
  EXPECT_EQ(probe->spaceFrames, 1);
}

TEST_F(ScriptRunnerTest, TypeFillsTheOpenKeyboardAndSubmits) {
  // The script can only type into a keyboard that is already open, which is normally the game's
  // doing.
  engine::Keyboard::Of(world).Open({});
  // Quotes keep the spaces at both ends. The text is in the dump right after, so typing also lets
  // the game run far enough to take it.
  ASSERT_EQ(Run("type \"  Shop, of_cards \"\ndump probe\nexpect $.typed \"  Shop, of_cards \"\n"), ScriptRunner::kOk)
      << err.str();
  engine::Keyboard::Of(world).Open({});
  // Without quotes the rest of the line is the text, inner spaces included.
  ASSERT_EQ(Run("type Plain words here\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(probe->typed, "Plain words here");
}

TEST_F(ScriptRunnerTest, DragMovesOneFingerOverTheFrames) {
  ASSERT_EQ(Run("drag 120 0 0.5\n"), ScriptRunner::kOk) << err.str();
  using P = engine::TouchPhase;
  EXPECT_EQ(probe->phases, (std::vector<P>{P::Began, P::Moved, P::Ended}));
  // The movements of the single frames must add up to the whole distance.
  EXPECT_FLOAT_EQ(probe->moved, 120.0f);
  EXPECT_EQ(probe->frames, 32);  // press, 30 moves, release
  EXPECT_EQ(probe->clicks, 0);
}

TEST_F(ScriptRunnerTest, BackgroundPausesAndResumesWithoutFrames) {
  const auto before = world.GetClock().UtcNow();
  ASSERT_EQ(Run("background 3600\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->resumes, 1);
  // The hour passes on the clock alone; both notifications arrive although the script runs no
  // frame.
  EXPECT_EQ(probe->frames, 0);
  EXPECT_DOUBLE_EQ(world.GetClock().UtcNow().SecondsSince(before), 3600.0);
}

TEST_F(ScriptRunnerTest, QuitStopsTheScript) {
  // The last line would fail if it were reached, so the good exit code shows that quitting ends
  // the script and counts as success.
  ASSERT_EQ(Run("wait 0.1\nquit\nwait 10\npress Canvas/Nowhere\n"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(probe->quitSeen);
  EXPECT_EQ(probe->frames, 6);
  EXPECT_NE(err.str().find("play.txt:2: the game quit"), std::string::npos) << err.str();
}

// Quits the game in the first frame that sees a finger down, as a delayed quit coming due under a tap would.
class QuitOnTouch final : public engine::Component {
 protected:
  void Update() override {
    if (engine::Input::Current().FindTouch(0) != nullptr) world().Quit();
  }
};

TEST_F(ScriptRunnerTest, ATapWhoseFrameQuitsTheGameClicksNothing) {
  world.CreateObject("Quitter").AddComponent<QuitOnTouch>();
  ASSERT_EQ(Run("press Canvas/Play Button\nwait 1\n"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(probe->quitSeen);
  // A click is made when the finger lifts, and after the quit no frame comes in which it could.
  EXPECT_EQ(probe->clicks, 0);
}

TEST_F(ScriptRunnerTest, ExpectComparesValuesOfTheLastDump) {
  // The ratio matches although it was stored as a float, and a list is compared as a whole with
  // the JSON on the line.
  ASSERT_EQ(Run("dump probe\nexpect $.ratio 0.1\nexpect $.list[1].x \"b\"\nexpect $[\"typed\"] \"\"\n"
                "expect $.list [{\"x\": \"a\"}, {\"x\": \"b\"}]\n"),
            ScriptRunner::kOk)
      << err.str();
  EXPECT_EQ(Run("dump probe\nexpect $.list[0].x \"b\"\n"), ScriptRunner::kCheckFailed);
  // The message repeats the failing line and adds the value found, so a failure can be understood
  // without the dump.
  EXPECT_EQ(err.str(), "play.txt:2: expect $.list[0].x \"b\": found \"a\"\n");
}

TEST_F(ScriptRunnerTest, ExpectComparesNumbersWithAnOperator) {
  struct Case {
    const char* line;
    int result;
  };
  // The same tolerance applies as for equality: the float 0.1 widens to about 0.1000000015, yet ">
  // 0.1" must fail and "<= 0.1" must hold.
  const Case cases[] = {
      {"expect $.ratio > 0.05", ScriptRunner::kOk},   {"expect $.ratio >= 0.1", ScriptRunner::kOk},
      {"expect $.ratio < 0.2", ScriptRunner::kOk},    {"expect $.ratio <= 0.1", ScriptRunner::kOk},
      {"expect $.ratio > 0.1", ScriptRunner::kCheckFailed}, {"expect $.ratio < 0", ScriptRunner::kCheckFailed},
      {"expect $.list[0].x > 1", ScriptRunner::kCheckFailed},  // text is no number
  };
  for (const Case& c : cases) {
    err.str("");
    EXPECT_EQ(Run(std::string("dump probe\n") + c.line + "\n"), c.result) << c.line << ": " << err.str();
  }
  // An operator needs a number to compare with.
  EXPECT_NE(Run("dump probe\nexpect $.ratio > \"a\"\n"), ScriptRunner::kOk);
  EXPECT_NE(err.str().find("compares with a number"), std::string::npos) << err.str();
}

TEST_F(ScriptRunnerTest, SceneDumpShowsTheTree) {
  ASSERT_EQ(Run("dump scene\nexpect $.objects[1].name \"Canvas\"\nexpect $.objects[1].children[0].components "
                "[\"RectTransform\", \"Image\", \"Button\"]\nexpect $.objects[1].children[3].active false\nexpect $.objects[0].components "
                "[\"Probe\"]\n"),
            ScriptRunner::kOk)
      << err.str();
}

// Performs several platform calls in one click and reads them back from the dumps. The services
// are looked up inside the handler, as game code would do it. The clip appears under the last part
// of its path.
TEST_F(ScriptRunnerTest, PlatformAndAnalyticsDumpsShowWhatTheGameAskedFor) {
  dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Of(world)).AddClip("SFX/SFX_Popup", 0.3);
  // Captured by reference in the click handler, so it has to live until the script has run.
  engine::AudioChannel channel("fx0", &world);
  auto& rate = Place(world.CreateObject("Rate", world.Find("Canvas")), {500, 800});
  rate.AddComponent<engine::Button>().onClick.AddListener([&] {
    engine::Application::Current().OpenStorePage("https://store.example/lumen");
    channel.SetClip(engine::AudioDevice::Current().LoadClip("SFX/SFX_Popup"));
    channel.Play();
    // Due after 60 seconds; the script's 61 seconds in the background move it from the scheduled
    // list to the delivered one.
    engine::Notifications::Current().Schedule("notif_nextday", "Title", "Body", 60);
    engine::Analytics::Current().CustomEvent("RateGame", {{"YesRate", int32_t{1}}});
  });
  ASSERT_EQ(Run(R"(press Canvas/Rate
dump platform
expect $.opened[0] {"kind": "store", "url": "https://store.example/lumen"}
expect $.sounds[0].clip "SFX_Popup"
expect $.notifications.scheduled[0].identifier "notif_nextday"
background 61
dump platform
expect $.notifications.delivered[0].title "Title"
dump analytics
expect $.events[0] {"service": "custom", "name": "RateGame", "parameters": {"YesRate": 1}}
)"),
            ScriptRunner::kOk)
      << err.str();
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLineAndNothingRunsOnABadScript) {
  struct Case {
    const char* script;
    int exit;
    const char* message;
  };
  // Exit code 2 marks a script that is wrong in itself and is refused before its first command; 1
  // marks a command that failed while running. The first case shows the difference: its valid wait
  // stands before the unknown command and still runs no frame.
  const Case cases[] = {
      {"wait 1\n\njump 3\n", 2, "play.txt:3: unknown command 'jump'"},
      {"wait soon\n", 2, "play.txt:1: wait: 'soon' is not a number of seconds"},
      {"wait -1\n", 2, "play.txt:1: wait: seconds must be from 0 to 3600"},
      {"wait 3601\n", 2, "play.txt:1: wait: seconds must be from 0 to 3600"},
      {"wait nan\n", 2, "play.txt:1: wait: 'nan' is not a number of seconds"},
      {"drag 10 x 1\n", 2, "play.txt:1: drag: DX and DY"},
      {"drag 10 0 0\n", 2, "play.txt:1: drag: seconds must be above 0"},
      {"key menu\n", 2, "play.txt:1: key: unknown key 'menu'"},
      {"quit now\n", 2, "play.txt:1: quit: unexpected 'now'"},
      {"dump wallet\n", 2, "play.txt:1: dump: there is no dump named 'wallet'"},
      {"expect $.clicks 1\n", 2, "play.txt:1: expect: no dump before it"},
      {"dump probe\nexpect clicks 1\n", 2, "play.txt:2: expect: 'clicks' is not a JSON path"},
      {"dump probe\nexpect $.clicks one\n", 2, "play.txt:2: expect: 'one' is not a JSON value"},
      {"type\n", 2, "play.txt:1: type: the text is missing"},
      {"press\n", 2, "play.txt:1: press: the object path is missing"},
      {"press Canvas/Nowhere\n", 1, "play.txt:1: press Canvas/Nowhere: no object at that path"},
      {"press Canvas/Label\n", 1, "play.txt:1: press Canvas/Label: the object has no Button"},
      {"press Canvas/Locked\n", 1, "play.txt:1: press Canvas/Locked: the button is not interactable"},
      {"press-direct\n", 2, "play.txt:1: press-direct: the object path is missing"},
      {"screenshot ../escape\n", 2, "play.txt:1: screenshot: NAME must be 1 to 64 letters"},
      {"screenshot a/b\n", 2, "play.txt:1: screenshot: NAME must be"},
      {"type hello\n", 1, "play.txt:1: type: no on-screen keyboard is open"},
      {"dump probe\nexpect $.missing 1\n", 1, "play.txt:2: expect $.missing 1: the last dump (probe) has nothing"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.script), c.exit) << c.script;
    // Only a part of the message is compared, so the text may go on after it.
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << " gave: " << err.str();
  }
  EXPECT_EQ(probe->frames, 0);  // every failing script stopped before any frame ran
}

TEST_F(ScriptRunnerTest, BoundsLinesAndTotalPlayTime) {
  // The length limit holds for comment lines too.
  EXPECT_EQ(Run("wait 1\n" + std::string(5000, '#') + "\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("play.txt:2: the line is longer than 4096 bytes"), std::string::npos) << err.str();
  std::string longRun;
  // Each wait is allowed by itself. Six add up to 21600 seconds and pass; the seventh makes 25200
  // and is the line reported.
  for (int i = 0; i < 7; ++i) longRun += "wait 3600\n";
  EXPECT_EQ(Run(longRun), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("play.txt:7: the script's waits and drags add up"), std::string::npos) << err.str();
  // Both limits are checked before anything runs.
  EXPECT_EQ(probe->frames, 0);
}

TEST_F(ScriptRunnerTest, MissingFileIsAScriptError) {
  ScriptRunner runner(world, out, err);
  EXPECT_EQ(runner.RunFile(world.DataFolder() / "none.txt"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("no such file"), std::string::npos);
}

TEST(ScriptMatches, NumbersTextAndStructure) {
  using nlohmann::json;
  struct Case {
    json actual;
    json expected;
    bool match;
  };
  const Case cases[] = {
      {json(0), json(0), true},
      {json(5), json(5.0), true},
      {json(0.1f), json(0.1), true},
      {json(0.1f), json(0.1001), false},
      {json(1000000000000LL), json(1000000000001LL), false},
      {json(-3), json(3u), false},
      {json("0"), json(0), false},
      {json::array({1, 2}), json::array({1, 2, 3}), false},
      {json{{"a", 1}}, json{{"a", 1.0}}, true},
      {json{{"a", 1}, {"b", 2}}, json{{"a", 1}}, false},
      {json(nullptr), json(nullptr), true},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptRunner::Matches(c.actual, c.expected), c.match) << c.actual << " vs " << c.expected;
}

}  // namespace
