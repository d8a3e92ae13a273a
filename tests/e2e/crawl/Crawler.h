#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
class ScriptRunner;
}  // namespace engine

// One start of the game: its world, and the runner whose taps and keys are a finger's (see ScriptRunner's press).
class CrawlSession {
 public:
  virtual ~CrawlSession() = default;
  virtual engine::World& world() = 0;
  virtual engine::ScriptRunner& runner() = 0;
};

// Plays the game as a restless player: from whatever screen is up it taps a button a finger can reach (in a
// seeded order that prefers buttons not yet pressed), lets the game run, and checks what a player would
// notice: that the tap did something, that nothing logged an error, and that the screen it led to has a way
// back (the back key or a button). When a tap quits the game, the player starts it again, as on a phone, and
// the crawl goes on. It reports the screens and buttons it reached, and the screens of the game it never did.
class Crawler {
 public:
  // Starts the game (again) on the same data folder; `start` counts the starts from 0.
  using StartGame = std::function<std::unique_ptr<CrawlSession>(int start)>;

  struct Options {
    uint64_t seed = 1;
    int steps = 200;
    double secondsPerTap = 0.8;
    std::vector<std::string> avoid;  // buttons whose path holds one of these are never tapped
    int maxStarts = 50;              // a quit ends the crawl once the game has been started this often
    int backgroundEvery = 400;       // every so many steps the player leaves the app for an hour (0: never)
    bool trace = false;              // every tap, key and start on standard error
  };

  struct Finding {
    int step = 0;
    std::string screen;
    std::string what;
  };

  Crawler(StartGame start, Options options);

  // Runs the steps; false when a finding is a failure (an error logged, a dead end).
  bool Run();

  [[nodiscard]] nlohmann::json Report() const;
  [[nodiscard]] const std::vector<Finding>& failures() const { return failures_; }

  // The buttons a finger can press now: shown, interactable and on top at their middle. Paths, sorted.
  static std::vector<std::string> ReachableButtons(engine::World& world);
  // A name for what the player sees: per root canvas, the deepest object holding every reachable button.
  static std::string ScreenOf(engine::World& world, const std::vector<std::string>& buttons);
  // The screens of the game: every group it shows and hides that holds buttons, i.e. each object that is hidden
  // once the scene is built, is no button itself and has a button inside. Paths, sorted.
  static std::vector<std::string> ScreensOfTheGame(engine::World& world);

 private:
  [[nodiscard]] size_t Fingerprint() const;
  engine::World& world() { return session_->world(); }
  bool Play(const std::string& script);
  void Start();
  bool StartAgain(const std::string& screen, const std::string& after);
  void MarkReached(const std::vector<std::string>& buttons);
  void Trace(const std::string& what) const;
  void Fail(const std::string& screen, const std::string& what);
  void CheckErrors(const std::string& screen, const std::string& after);

  StartGame start_;
  std::unique_ptr<CrawlSession> session_;
  int starts_ = 0;
  Options options_;
  std::mt19937_64 random_;
  int step_ = 0;
  std::map<std::string, int> presses_;           // button path -> times pressed
  std::map<std::string, std::set<std::string>> screens_;  // screen -> buttons seen there
  std::set<std::string> backTried_;                       // screens whose back key was tried
  std::set<std::string> exits_;                           // screens the player has left by a tap or the back key
  std::set<std::string> gameScreens_;                     // ScreensOfTheGame
  std::set<std::string> reached_;                         // of those, the ones shown with a button in reach
  std::vector<std::string> noEffect_;
  std::vector<Finding> failures_;
  std::vector<Finding> notes_;
  int taps_ = 0;
  int backKeys_ = 0;
  int swipes_ = 0;
  int backgrounds_ = 0;
  std::shared_ptr<void> errorSink_;
};
