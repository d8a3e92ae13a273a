#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/DeviceId.h"

namespace {

engine::WorldOptions At(const std::filesystem::path& folder) {
  engine::WorldOptions options;
  options.dataFolder = folder;
  return options;
}

std::filesystem::path FreshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / (std::string("lumen-deviceid-") + name);
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(DeviceId, MadeOnceAndKeptAcrossRuns) {
  const auto folder = FreshFolder("kept");
  std::string first;
  {
    engine::World world(At(folder));
    first = engine::DeviceId::Get();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(first)) << first;
    EXPECT_EQ(engine::DeviceId::Get(), first);
  }
  {
    engine::World world(At(folder));
    EXPECT_EQ(engine::DeviceId::Get(), first);
  }
  std::filesystem::remove_all(folder);
}

TEST(DeviceId, TwoDevicesDiffer) {
  engine::World a;
  engine::World b;
  EXPECT_NE(engine::DeviceId::Of(a), engine::DeviceId::Of(b));
}

TEST(DeviceId, AnUnreadableFileIsReplacedByANewStoredId) {
  const auto folder = FreshFolder("corrupt");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "device_id") << "../../etc/passwd";
  std::string made;
  {
    engine::World world(At(folder));
    made = engine::DeviceId::Get();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(made));
  }
  engine::World again(At(folder));
  EXPECT_EQ(engine::DeviceId::Get(), made);
  std::filesystem::remove_all(folder);
}

}  // namespace
