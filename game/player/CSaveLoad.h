#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "game/player/CGameData.h"

// The two local save files, main and backup, each holding one CGameData record.
// The "static" records live in the current world.
class CSaveLoad {
 public:
  // The record most recently written or read; a fresh record until then.
  static CGameData& m_SavedGame();
  // A second fresh record.
  static CGameData& m_SavedGameBackup();

  // m_SavedGame = CGameData::instance(), then writes it over the main / backup file. The file is replaced
  // whole (sibling file, flush, rename), so a failure leaves the previous file loadable; a failure is logged
  // and returns false.
  static bool Save();
  static bool SaveBackup();

  // Reads the main / backup file into m_SavedGame; false when the file is missing, empty or unreadable.
  static bool Load();
  static bool LoadBackup();

  // Reads one save file as Load() does, without storing the record: false with a one-line reason when the
  // file is missing, empty, too large or unreadable.
  static bool ReadFile(const std::filesystem::path& path, CGameData& out, std::string* reason = nullptr);

  // Deletes both files where they exist: after a reset the backup must not bring the old progress back.
  static void Delete();

  static std::filesystem::path MainFilePath();
  static std::filesystem::path BackupFilePath();

  // Larger files are not save files of this game (a full collection saves in about 20 KB) and are refused
  // unread.
  static constexpr size_t kMaxFileBytes = size_t{4} << 20;
};
