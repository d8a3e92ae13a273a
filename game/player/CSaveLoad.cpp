#include "game/player/CSaveLoad.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WorldStatic.h"
#include "engine/platform/Files.h"
#include "game/player/save/GameDataCodec.h"

namespace {

struct SaveLoadState {
  CGameData savedGame;
  CGameData savedGameBackup;
};

SaveLoadState& State() { return engine::WorldStatic<SaveLoadState>(); }

bool WriteRecord(const std::filesystem::path& path, const CGameData& record) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!save::GameDataCodec::Encode(record, bytes, &error)) {
    engine::Log().error("Could not encode the save record for {}: {}", path.string(), error);
    return false;
  }
  if (!engine::WriteFileAtomic(path, bytes)) {
    engine::Log().error("Could not write the save file {}", path.string());
    return false;
  }
  return true;
}

bool ReadRecord(const std::filesystem::path& path) {
  CGameData record;
  if (!CSaveLoad::ReadFile(path, record)) return false;
  State().savedGame = std::move(record);
  return true;
}

bool Refuse(std::string* reason, const std::string& what) {
  if (reason != nullptr) *reason = what;
  return false;
}

}  // namespace

CGameData& CSaveLoad::m_SavedGame() { return State().savedGame; }
CGameData& CSaveLoad::m_SavedGameBackup() { return State().savedGameBackup; }

std::filesystem::path CSaveLoad::MainFilePath() {
  return engine::PersistentDataPath().string() + "/savedGames_Debug01.gd";
}

std::filesystem::path CSaveLoad::BackupFilePath() {
  return engine::PersistentDataPath().string() + "/savedGames_RobotBackupFileKORVEL.gd";
}

bool CSaveLoad::Save() {
  m_SavedGame() = CGameData::instance();
  return WriteRecord(MainFilePath(), m_SavedGame());
}

bool CSaveLoad::SaveBackup() {
  m_SavedGame() = CGameData::instance();
  return WriteRecord(BackupFilePath(), m_SavedGame());
}

bool CSaveLoad::ReadFile(const std::filesystem::path& path, CGameData& out, std::string* reason) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Refuse(reason, "no such file");
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Refuse(reason, "not a readable file");
  if (size == 0) return Refuse(reason, "the file is empty");
  if (size > kMaxFileBytes) return Refuse(reason, "the file is larger than any save");
  const auto bytes = engine::ReadFileBytes(path, kMaxFileBytes);
  if (!bytes) return Refuse(reason, "the file cannot be read");
  std::string error;
  if (!save::GameDataCodec::Decode(*bytes, out, &error)) return Refuse(reason, error);
  return true;
}

bool CSaveLoad::Load() { return ReadRecord(MainFilePath()); }
bool CSaveLoad::LoadBackup() { return ReadRecord(BackupFilePath()); }

void CSaveLoad::Delete() {
  std::error_code ec;
  std::filesystem::remove(MainFilePath(), ec);
  std::filesystem::remove(BackupFilePath(), ec);
}
