// Where the windowed game finds its data and keeps its saves: the build tree's
// data folder or the installed one, saves beside the data or, when the game
// cannot write there, in the per-user data folder, made only by the first save.
#include "app/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/input.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's lifetime (unset with nullopt).
class Env {
 public:
  Env(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~Env() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class PathsTest : public GameTest {
 protected:
  void TearDown() override {
    g_makeSaveRoot = false;
    GameTest::TearDown();
  }
  std::string Make(const std::string& rel) {
    fs::create_directories(dir_.path() + rel);
    return dir_.path() + rel;
  }
};

TEST_F(PathsTest, DataBesideTheProgramOrInstalledBesideItsFolder) {
  // Installed: <prefix>/bin/quillomere and <prefix>/share/quillomere.
  const std::string bin = Make("prefix/bin/");
  const std::string installed = Make("prefix/share/quillomere/");
  GameFolders f = FindGameFolders(bin);
  EXPECT_EQ(f.data, installed);
  EXPECT_EQ(f.save, "") << "a writable data folder keeps the saves";
  // The build tree's data folder beside the program wins.
  const std::string beside = Make("prefix/bin/data/");
  f = FindGameFolders(bin);
  EXPECT_EQ(f.data, beside);
  EXPECT_EQ(f.save, "");
}

TEST_F(PathsTest, WithoutAWritableDataFolderSavesGoToTheUserDataFolder) {
  // No data folder at all cannot be written either.
  const std::string bin = Make("nowhere/bin/");
  const struct {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string save;
  } cases[] = {
      {"XDG_DATA_HOME set", dir_.path() + "xdg", dir_.path() + "home",
       dir_.path() + "xdg/quillomere/"},
      {"XDG_DATA_HOME unset", std::nullopt, dir_.path() + "home",
       dir_.path() + "home/.local/share/quillomere/"},
      {"XDG_DATA_HOME empty", std::string(), dir_.path() + "home",
       dir_.path() + "home/.local/share/quillomere/"},
      {"XDG_DATA_HOME relative, which is ignored", std::string("rel/xdg"), dir_.path() + "home",
       dir_.path() + "home/.local/share/quillomere/"},
  };
  for (const auto& c : cases) {
    Env xdg("XDG_DATA_HOME", c.xdg);
    Env home("HOME", c.home);
    const GameFolders f = FindGameFolders(bin);
    EXPECT_EQ(f.data, bin + "data/") << c.what;
    EXPECT_EQ(f.save, c.save) << c.what;
  }
  EXPECT_FALSE(fs::exists(dir_.path() + "xdg")) << "finding the folder does not make it";
}

TEST_F(PathsTest, TheFirstSaveMakesTheUserFolderAndOnlyWhenAsked) {
  const std::string user = dir_.path() + "xdg/quillomere/";
  g_saveRoot = plat::Utf8ToCp932(user);
  g_makeSaveRoot = true;
  LoadKeyConfig();  // reading makes nothing
  EXPECT_FALSE(fs::exists(user));
  g_actionKey[ACT_JUMP] = KEY_S;
  SaveKeyConfig();
  EXPECT_EQ(fs::file_size(user + "configsave.dat"), 64u);
  EXPECT_TRUE(fake::CallsOf(fake::Op::Log).empty());
  // The runner and the build tree never make a missing save folder.
  g_makeSaveRoot = false;
  g_saveRoot = dir_.path() + "other/";
  testing::internal::CaptureStderr();
  SaveKeyConfig();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillomere: cannot save configsave.dat\n")
      << "the failed save is reported";
  EXPECT_FALSE(fs::exists(dir_.path() + "other"));
}

}  // namespace
