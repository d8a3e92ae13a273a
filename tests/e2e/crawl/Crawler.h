#pragma once

#include <cstdint>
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

// Plays the game as a restless player: from whatever screen is up it taps a button a finger can reach (in a
// seeded order that prefers buttons not yet pressed), lets the game run, and checks what a player would
// notice: that the tap did something, that nothing logged an error, and that the screen it led to has a way
// back (the back key or a button). It reports the screens and buttons it reached.
class Crawler {
 public:
  struct Options {
    uint64_t seed = 1;
    int steps = 200;
    double secondsPerTap = 0.8;
    std::vector<std::string> avoid;  // buttons whose path holds one of these are never tapped
  };

  struct Finding {
    int step = 0;
    std::string screen;
    std::string what;
  };

  // Taps and keys go through the script runner, so they are a finger's (see ScriptRunner's press).
  Crawler(engine::World& world, engine::ScriptRunner& runner, Options options);

  // Runs the steps; false when a finding is a failure (an error logged, a dead end).
  bool Run();

  [[nodiscard]] nlohmann::json Report() const;
  [[nodiscard]] const std::vector<Finding>& failures() const { return failures_; }

  // The buttons a finger can press now: shown, interactable and on top at their middle. Paths, sorted.
  static std::vector<std::string> ReachableButtons(engine::World& world);
  // A name for what the player sees: per root canvas, the deepest object holding every reachable button.
  static std::string ScreenOf(engine::World& world, const std::vector<std::string>& buttons);

 private:
  [[nodiscard]] size_t Fingerprint() const;
  bool Play(const std::string& script);
  void Fail(const std::string& screen, const std::string& what);
  void CheckErrors(const std::string& screen, const std::string& after);

  engine::World* world_;
  engine::ScriptRunner* runner_;
  Options options_;
  std::mt19937_64 random_;
  int step_ = 0;
  std::map<std::string, int> presses_;           // button path -> times pressed
  std::map<std::string, std::set<std::string>> screens_;  // screen -> buttons seen there
  std::set<std::string> backTried_;                       // screens whose back key was tried
  std::set<std::string> exits_;                           // screens the player has left by a tap or the back key
  std::vector<std::string> noEffect_;
  std::vector<Finding> failures_;
  std::vector<Finding> notes_;
  int taps_ = 0;
  int backKeys_ = 0;
  int swipes_ = 0;
  std::shared_ptr<void> errorSink_;
};
