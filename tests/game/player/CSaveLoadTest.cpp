/*
 * Covers writing and reading the main and backup save files. Both save calls write the record in
 * CGameData::instance(), and both load calls fill CSaveLoad::m_SavedGame(), so tests set the
 * first, save, and then inspect the second. Failed loads must leave the loaded record as it was,
 * and failed saves must leave the old file whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "game/player/CSaveLoad.h"
#include "game/player/save/GameDataCodec.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

namespace fs = std::filesystem;

// The records belong to the current world, so a World member gives each test fresh ones before its
// body starts.
class CSaveLoadTest : public ::testing::Test {
 protected:
  engine::World world;

  static void SaveMain(const CGameData& record) {
    CGameData::instance() = record;
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(CSaveLoad::Save());
  }
  static void WriteRaw(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next call reads them. Binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(CSaveLoadTest, FilesHaveTheirNamesInTheDataFolder) {
  // The names are spelled out because a renamed file would leave existing saves unfound.
  EXPECT_EQ(CSaveLoad::MainFilePath(), fs::path(engine::PersistentDataPath().string() + "/savedGames_Debug01.gd"));
  EXPECT_EQ(CSaveLoad::BackupFilePath(),
            fs::path(engine::PersistentDataPath().string() + "/savedGames_RobotBackupFileKORVEL.gd"));
  SaveMain(savetest::Fixture("full"));
  EXPECT_TRUE(fs::exists(CSaveLoad::MainFilePath()));
  EXPECT_FALSE(fs::exists(CSaveLoad::BackupFilePath()));
  CGameData::instance() = savetest::Fixture("empty");
  ASSERT_TRUE(CSaveLoad::SaveBackup());
  EXPECT_TRUE(fs::exists(CSaveLoad::BackupFilePath()));
}

TEST_F(CSaveLoadTest, SaveTakesTheInstanceAndLoadReadsItBack) {
  EXPECT_EQ(CSaveLoad::m_SavedGame(), CGameData{}) << "a fresh record before any save";
  SaveMain(savetest::Fixture("full"));
  // Saving also updates the loaded record, without a load in between.
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("full"));
  CGameData::instance() = savetest::Fixture("empty");
  ASSERT_TRUE(CSaveLoad::SaveBackup());

  // Wiping the record first proves that the values compared next came from the file.
  CSaveLoad::m_SavedGame() = CGameData{};
  ASSERT_TRUE(CSaveLoad::Load());
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("full"));
  ASSERT_TRUE(CSaveLoad::LoadBackup());
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("empty"));
  // LoadBackup writes into the same record as Load, and the separate backup record keeps its
  // defaults.
  EXPECT_EQ(CSaveLoad::m_SavedGameBackup(), CGameData{});
}

TEST_F(CSaveLoadTest, MissingEmptyOrBrokenFilesDoNotLoad) {
  SaveMain(savetest::Fixture("full"));
  std::string good;
  {
    std::ifstream in(CSaveLoad::MainFilePath(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"zero length", ""}, {"cut short", good.substr(0, good.size() / 2)}, {"not a save", "hello"}};
  for (const auto& c : cases) {
    // This marker record is put back for each case, so a load that fails halfway would show up as
    // a difference.
    CSaveLoad::m_SavedGame() = savetest::Fixture("nulls");
    WriteRaw(CSaveLoad::MainFilePath(), c.bytes);
    EXPECT_FALSE(CSaveLoad::Load()) << c.what;
    EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("nulls")) << c.what << ": the loaded record stays";
  }
  EXPECT_FALSE(CSaveLoad::LoadBackup()) << "no backup file";
  // The path now exists but cannot be read as a file, so checking for existence would not be
  // enough.
  fs::create_directory(CSaveLoad::BackupFilePath());
  EXPECT_FALSE(CSaveLoad::LoadBackup()) << "a folder in the file's place";
}

TEST_F(CSaveLoadTest, ZeroLengthMainFileFallsToTheBackup) {
  CGameData::instance() = savetest::Fixture("full");
  ASSERT_TRUE(CSaveLoad::SaveBackup());
  WriteRaw(CSaveLoad::MainFilePath(), "");
  // Load only reports the failure. Turning to the backup is a separate call that the caller has to
  // make.
  EXPECT_FALSE(CSaveLoad::Load());
  ASSERT_TRUE(CSaveLoad::LoadBackup());
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("full"));
}

TEST_F(CSaveLoadTest, ReplacingIsAllOrNothing) {
  SaveMain(savetest::Fixture("full"));
  // Saving writes this sibling first and then puts it in the main file's place, which is why
  // blocking it below makes the save fail.
  const fs::path sibling = CSaveLoad::MainFilePath().string() + ".tmp";

  // A half-written sibling left by a crash does not disturb the next save.
  WriteRaw(sibling, "half a save");
  SaveMain(savetest::Fixture("empty"));
  ASSERT_TRUE(CSaveLoad::Load());
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("empty"));
  EXPECT_FALSE(fs::exists(sibling));

  // A write that cannot finish reports failure and leaves the previous file whole.
  fs::create_directory(sibling);
  // The new record differs from the one on disk, so loading "empty" afterwards proves that the old
  // file survived.
  CGameData::instance() = savetest::Fixture("full");
  EXPECT_FALSE(CSaveLoad::Save());
  ASSERT_TRUE(CSaveLoad::Load());
  EXPECT_EQ(CSaveLoad::m_SavedGame(), savetest::Fixture("empty"));
}

TEST_F(CSaveLoadTest, DeleteRemovesBothFiles) {
  SaveMain(savetest::Fixture("full"));
  ASSERT_TRUE(CSaveLoad::SaveBackup());
  CSaveLoad::Delete();
  EXPECT_FALSE(fs::exists(CSaveLoad::MainFilePath()));
  EXPECT_FALSE(fs::exists(CSaveLoad::BackupFilePath()));
  CSaveLoad::Delete();  // nothing to delete is fine
  EXPECT_FALSE(CSaveLoad::Load());
  EXPECT_FALSE(CSaveLoad::LoadBackup());
}

TEST_F(CSaveLoadTest, EachWorldHasItsOwnRecords) {
  CSaveLoad::m_SavedGame() = savetest::Fixture("full");
  // Creating a second world while the fixture's own is still alive makes the new one current, so
  // the same call now reaches a different, untouched record.
  engine::World other;
  EXPECT_EQ(CSaveLoad::m_SavedGame(), CGameData{});
}

}  // namespace
