/*
 * Checks where screenshots are saved and how their files are named. The folder is looked up from
 * environment variables and the desktop's user-dirs file, so each lookup test points HOME at a
 * scratch folder or clears it, and EnvVar restores the process-wide values afterwards. Naming is
 * tested apart, with a fixed time.
 */
#include "engine/platform/PicturesFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Not copied, so the name must outlive this object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class PicturesFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's folders.
    root = fs::temp_directory_path() / ("lumen-pictures-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "home" / ".config");
  }
  void TearDown() override { fs::remove_all(root); }
  // Each call replaces the whole file and closes it before returning.
  void WriteUserDirs(const std::string& text) { std::ofstream(root / "home" / ".config" / "user-dirs.dirs") << text; }
  fs::path root;
};

TEST_F(PicturesFolderTest, FollowsTheDesktopsOwnSettingsInOrder) {
  const std::string home = (root / "home").string();
  EnvVar h("HOME", home), config("XDG_CONFIG_HOME", std::nullopt);
  {
    EnvVar direct("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(engine::PicturesFolder(), fs::path(home) / "Pictures");  // nothing listed
    WriteUserDirs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(engine::PicturesFolder(), fs::path(home) / "Bilder");
    WriteUserDirs("XDG_PICTURES_DIR=\"relative/is/ignored\"\n");
    EXPECT_EQ(engine::PicturesFolder(), fs::path(home) / "Pictures");
  }
  // HOME is still set, so this shows that the variable wins over the default below it.
  EnvVar direct("XDG_PICTURES_DIR", "/srv/shots");
  EXPECT_EQ(engine::PicturesFolder(), fs::path("/srv/shots"));
}

TEST_F(PicturesFolderTest, NoHomeMeansNoFolder) {
  EnvVar h("HOME", std::nullopt), config("XDG_CONFIG_HOME", std::nullopt), direct("XDG_PICTURES_DIR", std::nullopt);
  EXPECT_TRUE(engine::PicturesFolder().empty());
}

TEST_F(PicturesFolderTest, TwoShotsInOneSecondGetTwoFiles) {
  const auto when = std::chrono::system_clock::now();
  const fs::path first = engine::ScreenshotFileIn(root, when);
  EXPECT_EQ(first.extension(), ".png");
  EXPECT_EQ(first.filename().string().rfind("lumen-", 0), 0u);
  // The file must exist for its name to count as taken; the second call with the same time then
  // adds -2.
  std::ofstream(first) << "png";
  const fs::path second = engine::ScreenshotFileIn(root, when);
  EXPECT_NE(second, first);
  EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
}

}  // namespace
