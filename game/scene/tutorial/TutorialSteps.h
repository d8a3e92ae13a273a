#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tutorials as the content folder writes them (content/tutorial/tutorial.json): one entry per step, read by
// the scene builder into TutorialManager and TutorialSubGroup objects.
struct TutorialStepData {
  enum class Advance {
    Button, Time, SelectPack, BuyPack, FinalizeCardPack, FinishOpenPack, CloseNameScreen, OpenTradeScreen,
    SelectTradeCard
  };
  // TopEdge hangs from the screen's top edge, above a revealed card; Table sits on the trade table between the
  // trader's cards and the player's.
  enum class Bubble { Top, Middle, Bottom, TopEdge, Table };

  std::string term;
  Advance advance = Advance::Button;
  float seconds = -1.0f;  // Time only
  std::string pointer;    // a named place of the scene; empty: no pointer
  Bubble bubble = Bubble::Middle;
  bool renameScreen = false;
  bool channelName = false;
  std::string openScreen;  // a named screen; empty: none
  std::string hideOver;    // a named place: while it shows, the bubble steps aside; empty: never
  std::vector<int> unhide;
};

struct TutorialData {
  int index = 0;
  std::vector<std::string> hidden;  // named interface parts
  std::vector<TutorialStepData> steps;
};

struct TutorialSteps {
  std::vector<TutorialData> tutorials;

  // Bounded reading: nullopt, with the reason in `error`, when the file is missing, larger than 256 KiB, not
  // JSON, or has a step this game does not know (an unknown advance, a missing term, a bad unhide position).
  static std::optional<TutorialSteps> Parse(std::string_view json, std::string& error);
  static std::optional<TutorialSteps> Load(const std::filesystem::path& file, std::string& error);
  // content_dir/tutorial/tutorial.json of the current world.
  static std::optional<TutorialSteps> LoadFromContent(std::string& error);
};
