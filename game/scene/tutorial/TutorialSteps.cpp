/*
 * Turns the tutorial JSON into checked structs. LoadFromContent works out the path, Load reads the
 * bytes under a size limit, and Parse walks the tutorials and hands each step to ReadStep. The
 * first failure fills the caller's error text and ends the reading without a result, so a caller
 * gets the whole list or nothing.
 */
#include "game/scene/tutorial/TutorialSteps.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Files.h"

namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;
// The error text in Parse spells this number out, so the two have to change together.
constexpr size_t kMaxSteps = 200;

std::optional<TutorialStepData::Advance> AdvanceNamed(const std::string& name) {
  using A = TutorialStepData::Advance;
  static const std::pair<const char*, A> kNames[] = {
      {"button", A::Button},
      {"time", A::Time},
      {"selectPack", A::SelectPack},
      {"buyPack", A::BuyPack},
      {"finalizeCardPack", A::FinalizeCardPack},
      {"finishOpenPack", A::FinishOpenPack},
      {"closeNameScreen", A::CloseNameScreen},
      {"openTradeScreen", A::OpenTradeScreen},
      {"selectTradeCard", A::SelectTradeCard},
  };
  // The match is exact and case-sensitive; an unknown name gives nullopt, which ReadStep turns
  // into an error.
  for (const auto& [n, a] : kNames)
    if (name == n) return a;
  return std::nullopt;
}

std::optional<TutorialStepData::Bubble> BubbleNamed(const std::string& name) {
  if (name == "top") return TutorialStepData::Bubble::Top;
  if (name == "middle") return TutorialStepData::Bubble::Middle;
  if (name == "bottom") return TutorialStepData::Bubble::Bottom;
  if (name == "topEdge") return TutorialStepData::Bubble::TopEdge;
  if (name == "table") return TutorialStepData::Bubble::Table;
  return std::nullopt;
}

// A value of another type reads the same as a missing key: both give an empty string.
std::string Text(const nlohmann::json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}

// On failure the step may be half filled, so the caller must drop it. The returns use the comma
// operator: they set the error first and then yield false.
bool ReadStep(const nlohmann::json& j, size_t hiddenCount, TutorialStepData& step, std::string& error) {
  if (!j.is_object()) return error = "a step is not an object", false;
  step.term = Text(j, "term");
  if (step.term.empty()) return error = "a step has no term", false;
  // A missing advance fails too, since the empty name matches no entry; the struct's default of
  // Button is never taken over from silence in the file.
  const auto advance = AdvanceNamed(Text(j, "advance"));
  if (!advance) return error = "step " + step.term + ": unknown advance '" + Text(j, "advance") + "'", false;
  step.advance = *advance;
  if (step.advance == TutorialStepData::Advance::Time) {
    const auto it = j.find("seconds");
    // The type is tested before get, which would throw on a value that is not a number. 600 itself
    // passes, 0 does not.
    if (it == j.end() || !it->is_number() || it->get<double>() <= 0.0 || it->get<double>() > 600.0)
      return error = "step " + step.term + ": a timed step needs seconds from above 0 to 600", false;
    step.seconds = it->get<float>();
  }
  step.pointer = Text(j, "pointer");
  const std::string bubble = Text(j, "bubble");
  // Without a bubble key the struct's default, Middle, stays; a name that is given but unknown is
  // an error.
  if (!bubble.empty()) {
    const auto b = BubbleNamed(bubble);
    if (!b) return error = "step " + step.term + ": unknown bubble place '" + bubble + "'", false;
    step.bubble = *b;
  }
  step.renameScreen = Flag(j, "renameScreen");
  step.channelName = Flag(j, "channelName");
  step.openScreen = Text(j, "openScreen");
  step.hideOver = Text(j, "hideOver");
  if (const auto it = j.find("unhide"); it != j.end()) {
    if (!it->is_array()) return error = "step " + step.term + ": unhide is not a list", false;
    for (const auto& v : *it) {
      // The sign is tested first because a negative number read as unsigned would turn into a huge
      // one. With 3 hidden parts, 0 to 2 pass and 3 is refused.
      if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<uint64_t>() >= hiddenCount)
        return error = "step " + step.term + ": unhide names no hidden part", false;
      step.unhide.push_back(v.get<int>());
    }
  }
  return true;
}

}  // namespace

std::optional<TutorialSteps> TutorialSteps::Parse(std::string_view json, std::string& error) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next check catches.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the tutorial file is not a JSON object";
    return std::nullopt;
  }
  const auto list = root.find("tutorials");
  if (list == root.end() || !list->is_array()) {
    error = "the tutorial file has no list of tutorials";
    return std::nullopt;
  }
  TutorialSteps result;
  for (const auto& t : *list) {
    if (!t.is_object()) {
      error = "a tutorial is not an object";
      return std::nullopt;
    }
    TutorialData data;
    // A missing or non-integer index leaves the default of 0.
    if (const auto it = t.find("index"); it != t.end() && it->is_number_integer()) data.index = it->get<int>();
    // Must be read before the steps, whose unhide positions are checked against its size. Entries
    // that are not strings are dropped, so positions count the kept names: in ["a", 5, "b"], "b"
    // is position 1.
    if (const auto it = t.find("hidden"); it != t.end() && it->is_array())
      for (const auto& h : *it)
        if (h.is_string()) data.hidden.push_back(h.get<std::string>());
    const auto steps = t.find("steps");
    if (steps == t.end() || !steps->is_array() || steps->size() > kMaxSteps) {
      error = "tutorial " + std::to_string(data.index) + " needs a list of at most 200 steps";
      return std::nullopt;
    }
    for (const auto& s : *steps) {
      TutorialStepData step;
      if (!ReadStep(s, data.hidden.size(), step, error)) return std::nullopt;
      data.steps.push_back(std::move(step));
    }
    result.tutorials.push_back(std::move(data));
  }
  return result;
}

std::optional<TutorialSteps> TutorialSteps::Load(const std::filesystem::path& file, std::string& error) {
  const auto bytes = engine::ReadFileBytes(file, kMaxFileBytes);
  if (!bytes) {
    error = file.string() + ": missing, unreadable or larger than 256 KiB";
    return std::nullopt;
  }
  // The view only borrows the bytes, which live until Parse has returned; the result holds its own
  // strings.
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
}

std::optional<TutorialSteps> TutorialSteps::LoadFromContent(std::string& error) {
  // Needs a current world, since the content folder comes from its app's configuration.
  const std::string content = engine::World::Require().App().Config("content_dir");
  return Load(std::filesystem::path(content) / "tutorial" / "tutorial.json", error);
}
