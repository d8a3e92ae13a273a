#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text asset of the livestream chat and the random shop names: three lists of name parts and one list of
// chat lines per purpose. Read-only once loaded; every chat list holds at least one line.
struct Text_SO {
  std::vector<std::string> m_RandomName1;
  std::vector<std::string> m_RandomName2;
  std::vector<std::string> m_RandomName3;
  std::vector<std::string> m_GenericTextList;
  std::vector<std::string> m_OpeningPackTextList;
  std::vector<std::string> m_GetCertainBorderTextList;
  std::vector<std::string> m_GetFoilTextList;
  std::vector<std::string> m_GetGreatPullTextList;
  std::vector<std::string> m_GetGoodPullTextList;
  std::vector<std::string> m_GetBadPullTextList;
  std::vector<std::string> m_ClosePackOpeningTextList;

  // A viewer's or a shop's name made of the name parts, drawn with the world's generator.
  [[nodiscard]] std::string GetRandomName() const;

  static std::optional<Text_SO> Parse(std::string_view json, std::string* error);
  static std::optional<Text_SO> Load(const std::filesystem::path& path, std::string* error);
  // content/text/text.json of the world's content folder.
  static std::filesystem::path DefaultPath();
  // The world's asset, loaded on first use; empty lists (and a logged error) when the file is unreadable.
  static const Text_SO& Current();
  // Replaces the world's asset (tests, tools).
  static void SetCurrent(Text_SO asset);

  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static constexpr size_t kMaxLineBytes = 256;
  static constexpr size_t kMaxLinesPerList = 2000;
};
