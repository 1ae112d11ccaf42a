// The options file: its round trip, what a damaged or missing file gives, a
// failed save, and where the options act.
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/window.h"
#include "tests/test_support.h"

namespace {

// Sets the locale variables for one test and puts them back after.
class LocaleEnv {
 public:
  // Set runs once per variable in this order, recording each old value first; a null argument
  // unsets the variable instead of setting it.
  LocaleEnv(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  // Each variable that existed before gets its old text back and each that did not is unset, so
  // the environment is restored even when an expectation fails midway.
  ~LocaleEnv() {
    for (const auto& [name, value] : saved_) {
      if (value.first)
        setenv(name.c_str(), value.second.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The bool records whether the variable existed at all, because restoring must tell an unset
    // variable from one that held empty text.
    saved_.push_back({name, {old != nullptr, old ? old : ""}});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Name, then whether it existed and its old value, in the order Set was called.
  std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_;
};

class OptionsTest : public GameTest {
 protected:
  // Resetting after the base SetUp gives every test the default options, whatever the previous
  // test left in the global.
  void SetUp() override {
    GameTest::SetUp();
    g_options = Options{};
  }
  // g_lang is put back as well, since ApplyOptions and LoadOptions can change it.
  void TearDown() override {
    g_options = Options{};
    g_lang = Lang::Ja;
    GameTest::TearDown();
  }
  // Loads with stderr captured; returns what was printed.
  static std::string LoadCapturingStderr() {
    // Capture has to start before the load and be collected after it, because a damaged or missing
    // file is reported on stderr and callers check that text.
    testing::internal::CaptureStderr();
    LoadOptions();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(OptionsTest, EveryOptionSurvivesASaveAndALoad) {
  // The locale says Japanese while the saved language is English, so reading back "en" shows that
  // the file outranks the locale.
  LocaleEnv locale(nullptr, nullptr, "ja_JP.UTF-8");
  Options chosen;
  chosen.musicVolume = 0;
  chosen.effectsVolume = 7;
  chosen.windowScale = 2;
  chosen.fullscreen = true;
  chosen.displaySync = false;
  chosen.pursuerWarning = false;
  chosen.language = Lang::En;  // not the locale's: the file decides
  chosen.gameSpeed = 70;
  chosen.holdToDash = true;
  chosen.wholeMultiples = true;
  g_options = chosen;
  ASSERT_TRUE(SaveOptions());
  // The expected text fixes the names, their order and the format: one name=value per line, flags
  // as 0 or 1, speed as a percentage, language last.
  EXPECT_EQ(dir_.Read("options.txt"),
            "music=0\neffects=7\nwindow=2\nfullscreen=1\nsync=0\nwarning=0\nspeed=70\n"
            "holddash=1\nwhole=1\nlanguage=en\n");
  g_options = Options{};
  EXPECT_EQ(LoadCapturingStderr(), "");
  // OptionsText compares every field at once, the assists included.
  EXPECT_EQ(OptionsText(g_options), OptionsText(chosen));
}

TEST_F(OptionsTest, ABadLineCostsOnlyItsOwnSettingWithOneMessageNamingTheFileInItsFolder) {
  // A C locale makes English the default language, which is why `defaults` carries Lang::En.
  LocaleEnv locale(nullptr, nullptr, "C.UTF-8");
  Options defaults;
  defaults.language = Lang::En;  // the locale's
  // The good lines in the mixed cases set music 3, effects 4 and warning off; everything else must
  // stay at the default.
  Options kept = defaults;
  kept.musicVolume = 3;
  kept.effectsVolume = 4;
  kept.pursuerWarning = false;
  const struct {
    const char* what;
    std::string text;
    const Options& expected;
    const char* lines;  // as the message names them
  } kDamaged[] = {
      {"volume above 10", "music=11\n", defaults, "line 1 is"},
      {"negative volume", "effects=-1\n", defaults, "line 1 is"},
      {"not a number", "music=loud\n", defaults, "line 1 is"},
      {"number with a tail", "window=2x\n", defaults, "line 1 is"},
      {"empty value", "sync=\n", defaults, "line 1 is"},
      {"flag beyond 0 and 1", "fullscreen=2\n", defaults, "line 1 is"},
      {"unknown language", "language=fr\n", defaults, "line 1 is"},
      {"speed between the steps", "speed=85\n", defaults, "line 1 is"},
      {"speed below the slowest", "speed=50\n", defaults, "line 1 is"},
      {"speed above full", "speed=110\n", defaults, "line 1 is"},
      {"speed as a share", "speed=0.8\n", defaults, "line 1 is"},
      {"hold to dash beyond 0 and 1", "holddash=2\n", defaults, "line 1 is"},
      {"unknown name", "volume=5\n", defaults, "line 1 is"},
      {"no equals sign", "music 5\n", defaults, "line 1 is"},
      {"blank around the name", " music=5\n", defaults, "line 1 is"},
      {"binary", std::string("\0\1\2", 3), defaults, "line 1 is"},
      {"bad line among good ones", "music=3\neffects=4\n\xff\xfe\nwarning=0\n", kept, "line 3 is"},
      {"a bad value of a name kept", "music=3\nmusic=99\neffects=4\nwarning=0\n", kept,
       "line 2 is"},
      {"three bad lines", "x\nmusic=3\n\neffects=4\ny=1\nwarning=0\nsync=7\n", kept,
       "lines 1, 5 and 7 are"},
  };
  // Appending options.txt straight onto this relies on the normalised path keeping the trailing
  // separator that dir_.path() ends with.
  const std::string folder = std::filesystem::path(dir_.path()).lexically_normal().string();
  for (const auto& d : kDamaged) {
    SCOPED_TRACE(d.what);
    dir_.Write("options.txt", d.text);
    // Each file must still leave music at 10, or at 3 in the kept cases, so a load starts from the
    // defaults and not from the options already in memory.
    g_options.musicVolume = 5;  // whatever was there before
    const std::string err = LoadCapturingStderr();
    EXPECT_EQ(OptionsText(g_options), OptionsText(d.expected));
    EXPECT_NE(err.find(folder + "options.txt"), std::string::npos) << err;
    EXPECT_NE(err.find(d.lines), std::string::npos) << err;
    // However many lines are bad, the report is exactly one line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(OptionsTest, AFileNamedRelativeToTheWorkingFolderIsNamedWithItsWholeFolder) {
  // The windowed game runs in its data folder and names its saves from there.
  const auto before = std::filesystem::current_path();
  // The working folder changes only around the load and is restored before the checks.
  std::filesystem::current_path(dir_.path());
  // An empty save root leaves the file named relative to the working folder, yet the message must
  // still give the whole path.
  g_saveRoot = "";
  dir_.Write("options.txt", "music=x\n");
  const std::string err = LoadCapturingStderr();
  std::filesystem::current_path(before);
  const std::string whole =
      (std::filesystem::canonical(dir_.path()) / "options.txt").lexically_normal().string();
  EXPECT_NE(err.find(whole), std::string::npos) << err;
}

TEST_F(OptionsTest, AFileMayLeaveNamesOutAndUseCrLfLineEnds) {
  LocaleEnv locale(nullptr, nullptr, "ja_JP.UTF-8");
  // CRLF ends, an empty line and most names left out must all load without a message.
  dir_.Write("options.txt", "effects=3\r\n\r\nwarning=0\r\n");
  EXPECT_EQ(LoadCapturingStderr(), "");
  EXPECT_EQ(g_options.effectsVolume, 3);
  EXPECT_FALSE(g_options.pursuerWarning);
  // Music is absent from the file, so it keeps its default of 10.
  EXPECT_EQ(g_options.musicVolume, 10);
  EXPECT_EQ(g_options.language, Lang::Ja);  // not in the file: the locale's
}

TEST_F(OptionsTest, EveryGameSpeedReadsAndAnOlderFileKeepsTheAssistsOff) {
  LocaleEnv locale(nullptr, nullptr, "ja_JP.UTF-8");
  // Every allowed step from 100 down to 60 in tens; 85, 50, 110 and 0.8 are rejected in the
  // damaged-file table.
  for (int speed : {100, 90, 80, 70, 60}) {
    dir_.Write("options.txt", "holddash=1\nspeed=" + std::to_string(speed) + "\n");
    EXPECT_EQ(LoadCapturingStderr(), "") << speed;
    EXPECT_EQ(g_options.gameSpeed, speed);
    EXPECT_TRUE(g_options.holdToDash);
  }
  // What the game wrote before the assists: every line read, both assists off.
  dir_.Write("options.txt",
             "music=4\neffects=7\nwindow=2\nfullscreen=0\nsync=0\nwarning=0\nlanguage=en\n");
  EXPECT_EQ(LoadCapturingStderr(), "");
  // The older file has no speed or holddash line, so these stay at 100 and off.
  EXPECT_EQ(g_options.gameSpeed, 100);
  EXPECT_FALSE(g_options.holdToDash);
  EXPECT_EQ(g_options.musicVolume, 4);
  EXPECT_EQ(g_options.language, Lang::En);
}

TEST_F(OptionsTest, WithoutAFileTheLanguageFollowsTheLocale) {
  const struct {
    const char *all, *messages, *lang;
    Lang expected;
  } kLocales[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", Lang::Ja},
      {nullptr, nullptr, "en_GB.UTF-8", Lang::En},
      {nullptr, nullptr, "C", Lang::En},
      {nullptr, nullptr, nullptr, Lang::En},
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Lang::Ja},        // messages over LANG
      {"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Lang::En},  // LC_ALL over both
      {"", nullptr, "ja_JP.eucJP", Lang::Ja},                   // an empty variable counts as unset
  };
  // The cases cover precedence: LC_ALL wins over LC_MESSAGES, which wins over LANG. A Japanese
  // locale in any encoding gives Ja; anything else, or nothing at all, gives En.
  for (const auto& l : kLocales) {
    SCOPED_TRACE(std::string(l.all ? l.all : "-") + " " + (l.messages ? l.messages : "-") + " " +
                 (l.lang ? l.lang : "-"));
    // Scoped to the loop body, so each case's variables are restored before the next case sets its
    // own.
    LocaleEnv locale(l.all, l.messages, l.lang);
    const std::string err = LoadCapturingStderr();
    EXPECT_EQ(g_options.language, l.expected);
    EXPECT_EQ(g_options.musicVolume, 10);
    // With no file, the defaults are used and a message naming options.txt is still printed.
    EXPECT_NE(err.find("options.txt"), std::string::npos) << err;
  }
}

TEST_F(OptionsTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  g_options.musicVolume = 4;
  // The first save goes into the temporary folder and provides the content that must survive.
  ASSERT_TRUE(SaveOptions());
  const std::string before = dir_.Read("options.txt");
  // A save root that names a folder which does not exist makes the next save fail.
  g_saveRoot = dir_.path() + "missing-folder/";
  g_options.musicVolume = 9;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveOptions());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("options.txt"), std::string::npos) << err;
  EXPECT_EQ(dir_.Read("options.txt"), before);
}

TEST_F(OptionsTest, ApplyPushesVolumesLanguageWindowAndSyncToWhereTheyAct) {
  // The desktop holds at most scale 2, which caps the automatic window size below.
  fake::SetDesktopMaxScale(2);
  g_options.musicVolume = 3;
  g_options.effectsVolume = 8;
  g_options.language = Lang::En;
  g_options.displaySync = false;
  ApplyOptions();
  EXPECT_EQ(fake::VolumeOf(plat::SoundGroup::Music).level, 3);
  // The volume reaches the platform as a level out of kMaxVolume, not as a fraction.
  EXPECT_EQ(fake::VolumeOf(plat::SoundGroup::Music).of, kMaxVolume);
  EXPECT_EQ(fake::VolumeOf(plat::SoundGroup::Effects).level, 8);
  EXPECT_EQ(g_lang, Lang::En);
  EXPECT_FALSE(fake::Synced());
  // Automatic size: the largest up to 3 the desktop holds.
  EXPECT_EQ(fake::WindowModeNow(), (plat::WindowMode{2, false}));
  // A stored scale of 1 replaces the automatic choice.
  g_options.windowScale = 1;
  g_options.displaySync = true;
  ApplyOptions();
  EXPECT_EQ(fake::WindowModeNow(), (plat::WindowMode{1, false}));
  EXPECT_TRUE(fake::Synced());
  // Fullscreen is its own flag; the stored windowed scale is left as it is.
  g_options.fullscreen = true;
  ApplyOptions();
  EXPECT_TRUE(fake::WindowModeNow().fullscreen);
}

// A stored 0 picks the largest scale up to 3 that the desktop holds, for example 3 on a desktop of
// 5. A nonzero stored scale is used as far as the desktop allows: stored 4 gives 4 on a desktop of
// 5 but 2 on a desktop of 2.
TEST_F(OptionsTest, TheOpeningScaleIsTheStoredOneOrTheLargestUpToThreeThatFits) {
  const struct {
    int stored, desktop, expected;
  } kCases[] = {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 5, 3}, {4, 5, 4}, {4, 2, 2}, {1, 5, 1}};
  for (const auto& c : kCases) {
    Options o;
    o.windowScale = c.stored;
    EXPECT_EQ(OpeningWindowScale(o, c.desktop), c.expected)
        << "stored " << c.stored << ", desktop " << c.desktop;
  }
}

TEST_F(OptionsTest, AWindowSizeOrFullscreenChosenOutsideTheOptionsIsStored) {
  // True means the mode differed from the options and was written to the file.
  EXPECT_TRUE(RememberWindowMode({2, false}));
  EXPECT_NE(dir_.Read("options.txt").find("window=2\n"), std::string::npos);
  EXPECT_FALSE(RememberWindowMode({2, false}));  // nothing new: nothing written
  // Fullscreen (F11) keeps the windowed size for the way back.
  EXPECT_TRUE(RememberWindowMode({4, true}));
  // Only the fullscreen flag changes; the 4 given with it does not replace the stored windowed 2.
  EXPECT_EQ(g_options.windowScale, 2);
  EXPECT_TRUE(g_options.fullscreen);
  const std::string text = dir_.Read("options.txt");
  EXPECT_NE(text.find("fullscreen=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("window=2\n"), std::string::npos) << text;
}

}  // namespace
