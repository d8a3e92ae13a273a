/*
 * Drives the game by tapping reachable buttons and keeps a record of what happened, keyed by
 * object paths. A step lists the buttons, names the screen after them, then spends an hour in the
 * background, tries gestures and the back key, or taps one of the least-pressed buttons. Paths and
 * counts are plain strings and numbers, so they outlive the session that Start replaces after a
 * quit. Errors gather in a log sink, which has to be emptied after an action for them to be blamed
 * on it. Once the steps end, Run looks for screens that were never left, and Report sums up the
 * records.
 */
#include "tests/e2e/crawl/Crawler.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>

#include <spdlog/sinks/base_sink.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiInput.h"

namespace {

// Keeps every error the game logs, with its text.
class ErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Take() {
    // base_sink holds this same mutex while it calls sink_it_, so a line logged from another
    // thread cannot collide with the exchange. The list is left empty, so an error is handed out
    // once.
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view into the logger's buffer, so its text is copied.
    if (msg.level >= spdlog::level::err) lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  return parts;
}

bool IsCloseLike(const std::string& path) {
  // Looks at the last path part alone. Without a slash, rfind gives npos, and adding 1 wraps to 0,
  // which keeps the whole path.
  const std::string name = path.substr(path.rfind('/') + 1);
  for (const char* word : {"Close", "Back", "Exit", "Cancel", "Done", "Ok", "OK"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

// random_ reads options_.seed, which works because options_ is declared before it in the class and
// so is initialised first.
Crawler::Crawler(StartGame start, Options options)
    : start_(std::move(start)), options_(std::move(options)), random_(options_.seed) {
  auto sink = std::make_shared<ErrorSink>();
  engine::Log().sinks().push_back(sink);
  // Held as shared_ptr<void> because ErrorSink is private to this source file; CheckErrors casts
  // it back, so nothing else may be stored here.
  errorSink_ = sink;
}

std::vector<std::string> Crawler::ReachableButtons(engine::World& world) {
  std::vector<std::string> paths;
  for (engine::Button* button : world.FindComponents<engine::Button>()) {
    if (!button->IsInteractable()) continue;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || engine::Canvas::RootOf(button->gameObject()) == nullptr) continue;
    const auto c = rect->CanvasCorners();
    // The average of the four corners is the middle, also for a rotated button: corners at x 100,
    // 100, 300 and 300 give 200.
    const engine::Vector2 at = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    if (at.x < 0.0f || at.y < 0.0f || at.x > 1080.0f || at.y > 1920.0f) continue;  // off the screen
    // A popup or another button lying over the middle would take the tap, so the covered button is
    // left out.
    if (engine::UiInput::ButtonAt(world, at) == button) paths.push_back(button->gameObject().Path());
  }
  // A fixed order makes the seeded pick in Run independent of the order in which the world lists
  // its components.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Keeps the leading path parts that the buttons under one root share. Canvas/Shop/Buy and
// Canvas/Shop/Tabs/Gems become Canvas/Shop and Canvas/Shop/Tabs without the buttons, and so the
// name is Canvas/Shop. Further roots are joined with " + " in sorted order. The name depends on
// which buttons are passed in, so one scene can count as several screens.
std::string Crawler::ScreenOf(engine::World&, const std::vector<std::string>& buttons) {
  if (buttons.empty()) return "(nothing to tap)";
  std::map<std::string, std::vector<std::string>> common;  // root canvas -> deepest shared path
  for (const std::string& path : buttons) {
    auto parts = Split(path);
    parts.pop_back();  // the button itself
    // The first button of a root sets the shared path; later ones can only shorten it.
    auto [it, fresh] = common.try_emplace(parts.front(), parts);
    if (fresh) continue;
    auto& shared = it->second;
    size_t n = 0;
    while (n < shared.size() && n < parts.size() && shared[n] == parts[n]) ++n;
    shared.resize(n);
  }
  std::string name;
  for (const auto& [root, parts] : common) {
    if (!name.empty()) name += " + ";
    for (size_t i = 0; i < parts.size(); ++i) name += (i ? "/" : "") + parts[i];
  }
  return name;
}

// Tells what is hidden by activeSelf, so an object that is merely inside a hidden one does not
// count as a screen itself. Has to run before the game has shown or hidden anything, which is why
// Start calls it ahead of the first frames it runs.
std::vector<std::string> Crawler::ScreensOfTheGame(engine::World& world) {
  std::set<std::string> screens;
  // Hidden objects too: the world's own search sees only the shown ones.
  const std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
    if (o.GetComponent<engine::Button>() != nullptr) {
      for (engine::GameObject* up = o.parent(); up != nullptr; up = up->parent())
        if (!up->activeSelf() && up->GetComponent<engine::Button>() == nullptr) screens.insert(up->Path());
    }
    for (engine::GameObject* child : o.children()) visit(*child);
  };
  for (engine::GameObject* root : world.Roots()) visit(*root);
  return {screens.begin(), screens.end()};
}

// Lets Run tell whether a tap changed anything, by comparing the value before and after. It covers
// object paths and texts; a tap that merely moves or recolours something leaves it the same.
size_t Crawler::Fingerprint() const {
  size_t h = 0;
  // Multiplying the old value first makes the order count, so two texts that swap places give a
  // different result. Overflow just wraps, as size_t is unsigned.
  const auto mix = [&h](const std::string& s) { h = h * 1000003u ^ std::hash<std::string>{}(s); };
  for (const engine::Transform* t : session_->world().FindComponents<engine::Transform>()) mix(t->gameObject().Path());
  for (const engine::Text* t : session_->world().FindComponents<engine::Text>()) mix(t->text());
  return h;
}

bool Crawler::Play(const std::string& script) {
  return session_->runner().Run(script, "crawl") == engine::ScriptRunner::kOk;
}

void Crawler::Start() {
  // Plain assignment would build the new session while the old one still lived on the same data
  // folder. The old session's destructor may also write the player's id, which the start callback
  // reads.
  session_.reset();  // the last start's world goes first: one game at a time
  // The callback gets the count from before the increment, so the first start is 0, while starts_
  // is 1 from here on.
  session_ = start_(starts_++);
  Trace("start " + std::to_string(starts_));
  if (starts_ == 1) {
    const auto screens = ScreensOfTheGame(world());
    gameScreens_.insert(screens.begin(), screens.end());
  }
  session_->runner().host().Run(6.0);  // the loading screen
  CheckErrors("(start)", "the start");
}

// A screen counts as reached when it is shown with a button of its own in reach, or shown with no button to
// press at all (a notice such as "Connecting...").
// Quitting is a way out too (also a quit asked for earlier coming due): the player comes back to the game, as the
// next start of a phone's app. False when the game has been started often enough.
bool Crawler::StartAgain(const std::string& screen, const std::string& after) {
  // The first start counts too: with maxStarts at 50, the game can be started again 49 times.
  // Running out leaves a note, not a failure.
  if (starts_ >= options_.maxStarts) {
    notes_.push_back({step_, screen, "the game quit after " + after + ", and was started often enough"});
    return false;
  }
  notes_.push_back({step_, screen, "the game quit after " + after + "; started again"});
  Start();
  return true;
}

// Run passes the buttons in before it drops the avoided ones, so a screen whose buttons are all
// avoided can still be reached.
void Crawler::MarkReached(const std::vector<std::string>& buttons) {
  for (const std::string& screen : gameScreens_) {
    if (reached_.contains(screen)) continue;
    const engine::GameObject* object = world().Find(screen);
    if (object == nullptr || !object->activeInHierarchy()) continue;
    // The slash keeps Canvas/Shop from matching a button in Canvas/ShopPopup.
    const std::string inside = screen + "/";
    const bool inReach =
        std::any_of(buttons.begin(), buttons.end(), [&](const std::string& b) { return b.starts_with(inside); });
    bool pressable = false;
    const std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
      if (!o.activeInHierarchy() || pressable) return;
      if (const auto* button = o.GetComponent<engine::Button>(); button != nullptr && button->IsInteractable())
        pressable = true;
      for (const engine::GameObject* child : o.children()) visit(*child);
    };
    visit(*object);
    // A shown screen whose working buttons are all covered or off the screen is not counted yet; a
    // later step may still add it.
    if (inReach || !pressable) reached_.insert(screen);
  }
}

void Crawler::Trace(const std::string& what) const {
  if (options_.trace) std::cerr << "crawl " << step_ << ": " << what << '\n';
}

void Crawler::Fail(const std::string& screen, const std::string& what) { failures_.push_back({step_, screen, what}); }

// Empties the sink, so an error is put down to the latest action. An action without this call
// after it would pass its errors on to the next one.
void Crawler::CheckErrors(const std::string& screen, const std::string& after) {
  for (const std::string& line : static_cast<ErrorSink*>(errorSink_.get())->Take())
    Fail(screen, "an error was logged after " + after + ": " + line);
}

// Steps are spent on taps, background hours and gesture rounds alike, so there can be fewer taps
// than steps. A break ends the crawl early, but the check for screens without a way out still
// runs.
bool Crawler::Run() {
  Start();
  for (step_ = 1; step_ <= options_.steps; ++step_) {
    std::vector<std::string> buttons = ReachableButtons(world());
    MarkReached(buttons);
    std::erase_if(buttons, [&](const std::string& b) {
      return std::any_of(options_.avoid.begin(), options_.avoid.end(),
                         [&](const std::string& a) { return b.find(a) != std::string::npos; });
    });
    const std::string screen = ScreenOf(world(), buttons);
    // With 400, this falls on steps 400, 800 and so on, in place of a tap.
    if (options_.backgroundEvery > 0 && step_ % options_.backgroundEvery == 0) {
      // The player leaves for an hour: offline earnings, and what the next start shows of them.
      Trace("an hour in the background");
      Play("background 3600\nwait 1\n");
      ++backgrounds_;
      CheckErrors(screen, "an hour in the background");
      if (world().IsQuitting() && !StartAgain(screen, "an hour in the background")) break;
      continue;
    }
    auto& seen = screens_[screen];
    seen.insert(buttons.begin(), buttons.end());

    if (buttons.empty()) {
      // Nothing to tap: something may be under way (a fade), or the screen wants a swipe (a pack to tear open,
      // cards to swipe away), as a player would try before the back key.
      bool movedOn = false;
      // Starts with a plain wait, so that a fade can finish without any input, and stops at the
      // first entry after which a button is in reach or the game is quitting.
      for (const char* gesture : {"wait 3\n", "drag 0 -900 0.6\nwait 2.5\n", "drag -500 0 0.3\nwait 1.5\n",
                                  "drag -500 0 0.3\nwait 1.5\n", "drag -500 0 0.3\nwait 1.5\n",
                                  "drag -500 0 0.3\nwait 1.5\n", "drag -500 0 0.3\nwait 1.5\n",
                                  "drag -500 0 0.3\nwait 1.5\n", "drag -500 0 0.3\nwait 3\n",
                                  "drag 0 -600 0.3\nwait 2\n"}) {
        Play(gesture);
        ++swipes_;
        CheckErrors(screen, "a swipe");
        if ((movedOn = world().IsQuitting() || !ReachableButtons(world()).empty())) break;
      }
      if (movedOn) {
        exits_.insert(screen);
        if (world().IsQuitting() && !StartAgain(screen, "a swipe")) break;
        continue;
      }
      Trace("back key on " + screen);
      Play("key back\nwait 1\n");
      ++backKeys_;
      if (world().IsQuitting()) {
        exits_.insert(screen);
        if (!StartAgain(screen, "the back key")) break;
        continue;
      }
      if (ReachableButtons(world()).empty()) {
        // Nothing is left to try, so the crawl ends here instead of spending its remaining steps
        // on the same screen.
        Fail(screen, "a dead end: nothing to tap, and the back key does not help");
        break;
      }
      exits_.insert(screen);
      continue;
    }

    // The least-pressed buttons first, in a seeded order among them.
    int fewest = presses_[buttons.front()];
    // Counts go by path over the whole crawl, and the lookup enters unseen buttons as 0. With A at
    // 2 and B and C at 0, fewest is 0 and the draw is between B and C, so pick always holds at
    // least one button.
    for (const auto& b : buttons) fewest = std::min(fewest, presses_[b]);
    std::vector<std::string> pick;
    for (const auto& b : buttons)
      if (presses_[b] == fewest) pick.push_back(b);
    const std::string chosen = pick[std::uniform_int_distribution<size_t>(0, pick.size() - 1)(random_)];

    const size_t before = Fingerprint();
    Trace("tap " + chosen + " on " + screen);
    // A press that fails is noted but still counted below, so the next pick turns to other buttons
    // instead of repeating this one.
    if (!Play("press " + chosen + "\n")) notes_.push_back({step_, screen, "the tap did not reach " + chosen});
    ++taps_;
    ++presses_[chosen];
    session_->runner().host().Run(options_.secondsPerTap);
    // The same button can be added many times; Report removes the repeats.
    if (Fingerprint() == before) noEffect_.push_back(chosen);
    CheckErrors(screen, "tapping " + chosen);
    if (world().IsQuitting()) {
      exits_.insert(screen);
      if (!StartAgain(screen, "tapping " + chosen)) break;
      continue;
    }
    const std::string now = ScreenOf(world(), ReachableButtons(world()));
    if (now == screen) continue;
    // The tap led elsewhere, so the old screen has a way out, whatever the back key does on the
    // new one.
    exits_.insert(screen);
    // A screen met for the first time: the back key should lead out of it.
    if (backTried_.insert(now).second) {
      Trace("back key on " + now);
      Play("key back\nwait 0.8\n");
      ++backKeys_;
      CheckErrors(now, "the back key");
      if (world().IsQuitting()) {
        exits_.insert(now);
        if (!StartAgain(now, "the back key")) break;
        continue;
      }
      // If the back key led away, the next step begins from there, and the new screen's buttons
      // are not recorded until a step starts on it. By then backTried_ holds its name, so the
      // crawl stays and taps.
      const auto after = ReachableButtons(world());
      if (ScreenOf(world(), after) != now) {
        exits_.insert(now);
      } else if (std::none_of(after.begin(), after.end(), IsCloseLike)) {
        notes_.push_back({step_, now, "the back key stays here and no button is named like a way out"});
      }
    }
  }
  // A screen whose every button was tried, none of which (nor the back key) led anywhere else, traps the player.
  for (const auto& [screen, buttons] : screens_) {
    // An empty set has to be skipped, because all_of is true for it and would report a trap.
    if (exits_.contains(screen) || buttons.empty()) continue;
    // A screen with an untried button is not judged, since that button might be the way out. A
    // press on another screen counts here if the path is the same.
    const bool allTried = std::all_of(buttons.begin(), buttons.end(), [&](const std::string& b) { return presses_[b] > 0; });
    if (allTried) Fail(screen, "no way out: every button was tapped and the back key tried, and the player stays");
  }
  return failures_.empty();
}

nlohmann::json Crawler::Report() const {
  nlohmann::json screens = nlohmann::json::array();
  std::set<std::string> seen, pressed;
  for (const auto& [name, buttons] : screens_) {
    int tapped = 0;
    for (const auto& b : buttons) {
      seen.insert(b);
      // Uses find because this method is const and operator[] would insert missing paths.
      if (const auto it = presses_.find(b); it != presses_.end() && it->second > 0) {
        ++tapped;
        pressed.insert(b);
      }
    }
    screens.push_back({{"screen", name}, {"buttons", buttons.size()}, {"pressed", tapped}});
  }
  const auto findings = [](const std::vector<Finding>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : list) out.push_back({{"step", f.step}, {"screen", f.screen}, {"what", f.what}});
    return out;
  };
  std::set<std::string> inert(noEffect_.begin(), noEffect_.end());
  std::vector<std::string> missed;
  // Both inputs must be sorted, which std::set ensures. With A, B and C in the game and A and C
  // reached, missed holds B.
  std::set_difference(gameScreens_.begin(), gameScreens_.end(), reached_.begin(), reached_.end(),
                      std::back_inserter(missed));
  // When the loop runs to its end, step_ is one past the limit: 200 steps leave it at 201, and min
  // reports 200. After a break at step 37 it reports 37.
  return {{"seed", options_.seed},
          {"steps", std::min(step_, options_.steps)},
          {"starts", starts_},
          {"screensOfTheGame", gameScreens_.size()},
          {"screensOfTheGameReached", reached_.size()},
          {"screensNeverReached", missed},
          {"taps", taps_},
          {"backKeys", backKeys_},
          {"swipes", swipes_},
          {"backgrounds", backgrounds_},
          {"viewsReached", screens_.size()},
          {"buttonsSeen", seen.size()},
          {"buttonsPressed", pressed.size()},
          {"views", screens},
          {"tapsWithNoVisibleEffect", std::vector<std::string>(inert.begin(), inert.end())},
          {"notes", findings(notes_)},
          {"failures", findings(failures_)}};
}
