// The SDL layer with a window, a mixer and game pads, on SDL's dummy video and
// audio drivers: virtual joysticks plugged in after start-up, unplugged and
// plugged again, one driving the player mid-game; sounds in the mixer's format,
// MP3 decoded here exactly as the library decodes it; the player's volumes, the
// window going away and coming back, the picture's whole-multiple layout.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/globals.h"
#include "app/input.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/prefetch.h"
#include "platform/sdl/mp3_pcm.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"
#include "platform/window.h"
#include "player/kikuo.h"
#include "world/obj.h"

namespace {

constexpr int kDown = 1 << 0, kLeft = 1 << 1, kRight = 1 << 2, kUp = 1 << 3;
constexpr int kButtons = 12;

class Windowed : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-win-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL drops pad input while no window has the keyboard focus, and the dummy
    // driver's window never gets it (a real one gets it from the window manager).
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    ASSERT_TRUE(plat::Init(plat::InitOptions{}));
    DefaultKeyConfig();
  }
  void TearDown() override {
    if (pad_) Unplug();
    plat::Shutdown();
    std::filesystem::remove_all(dir_);
  }

  // A pad shaped like a common controller: two stick axes, twelve buttons, a hat.
  void PlugIn() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, kButtons, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
  }
  void Unplug() {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  void Release() {
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
    SDL_JoystickSetVirtualAxis(pad_, 0, 0);
    SDL_JoystickSetVirtualAxis(pad_, 1, 0);
    for (int b = 0; b < kButtons; ++b) SDL_JoystickSetVirtualButton(pad_, b, SDL_RELEASED);
  }
  // The pad as the game sees it after the frame's message pump.
  int Read() {
    plat::PumpMessages();
    return plat::GetPadState();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  SDL_Joystick* pad_ = nullptr;
  std::filesystem::path dir_;
};

struct Press {
  const char* what;
  std::function<void(SDL_Joystick*)> press;
  int bits;
  int actions;  // bit a set: action a reads as pressed under the default assignment
};

constexpr int Acts(std::initializer_list<int> actions) {
  int mask = 0;
  for (int a : actions) mask |= 1 << a;
  return mask;
}

const std::vector<Press>& Presses() {
  static const std::vector<Press> presses = {
      {"hat down", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_DOWN); }, kDown,
       Acts({ACT_DOWN})},
      {"hat left", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_LEFT); }, kLeft,
       Acts({ACT_LEFT})},
      {"hat right", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_RIGHT); }, kRight,
       Acts({ACT_RIGHT})},
      {"hat up", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_UP); }, kUp,
       Acts({ACT_UP})},
      {"hat up-left", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_LEFTUP); },
       kLeft | kUp, Acts({ACT_LEFT, ACT_UP})},
      {"stick down", [](SDL_Joystick* j) { SDL_JoystickSetVirtualAxis(j, 1, 32767); }, kDown,
       Acts({ACT_DOWN})},
      {"stick left", [](SDL_Joystick* j) { SDL_JoystickSetVirtualAxis(j, 0, -32768); }, kLeft,
       Acts({ACT_LEFT})},
      {"stick right", [](SDL_Joystick* j) { SDL_JoystickSetVirtualAxis(j, 0, 32767); }, kRight,
       Acts({ACT_RIGHT})},
      {"stick up", [](SDL_Joystick* j) { SDL_JoystickSetVirtualAxis(j, 1, -32768); }, kUp,
       Acts({ACT_UP})},
      {"stick down-right",
       [](SDL_Joystick* j) {
         SDL_JoystickSetVirtualAxis(j, 0, 20000);
         SDL_JoystickSetVirtualAxis(j, 1, 20000);
       },
       kDown | kRight, Acts({ACT_DOWN, ACT_RIGHT})},
      {"stick inside the dead zone",
       [](SDL_Joystick* j) {
         SDL_JoystickSetVirtualAxis(j, 0, 8000);
         SDL_JoystickSetVirtualAxis(j, 1, -8000);
       },
       0, 0},
      {"button 1", [](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, 0, SDL_PRESSED); }, 1 << 4,
       Acts({ACT_PAUSE})},
      {"button 3", [](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, 2, SDL_PRESSED); }, 1 << 6,
       Acts({ACT_JUMP})},
      {"button 4", [](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, 3, SDL_PRESSED); }, 1 << 7,
       Acts({ACT_ATTACK})},
      {"button 5", [](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, 4, SDL_PRESSED); }, 1 << 8,
       Acts({ACT_SPARE})},
      {"button 12", [](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, 11, SDL_PRESSED); },
       1 << 15, 0},
  };
  return presses;
}

TEST_F(Windowed, APadPluggedInAfterStartUpGivesTheBitsOfTheDefaultAssignment) {
  EXPECT_EQ(Read(), 0) << "no pad yet";
  PlugIn();
  for (const Press& p : Presses()) {
    Release();
    Read();
    ReadPad();
    p.press(pad_);
    EXPECT_EQ(Read(), p.bits) << p.what;
    ReadPad();
    for (int a = 0; a < kActionCount; ++a) {
      EXPECT_EQ(actionCount(a), (p.actions >> a) & 1) << p.what << ", action " << a;
    }
  }
  // Every button in turn sets its own bit, 4 + n for button n + 1.
  for (int b = 0; b < kButtons; ++b) {
    Release();
    SDL_JoystickSetVirtualButton(pad_, b, SDL_PRESSED);
    EXPECT_EQ(Read(), 1 << (4 + b)) << "button " << b + 1;
  }
}

TEST_F(Windowed, UnpluggingClearsThePadAndPluggingAgainWorks) {
  PlugIn();
  SDL_JoystickSetVirtualButton(pad_, 3, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_RIGHT);
  EXPECT_EQ(Read(), kRight | 1 << 7);
  Unplug();
  EXPECT_EQ(Read(), 0) << "nothing stays held after the pad is gone";
  for (int round = 0; round < 2; ++round) {
    PlugIn();
    EXPECT_EQ(Read(), 0) << "round " << round;
    SDL_JoystickSetVirtualAxis(pad_, 0, -32768);
    SDL_JoystickSetVirtualButton(pad_, 2, SDL_PRESSED);
    EXPECT_EQ(Read(), kLeft | 1 << 6) << "round " << round;
    Unplug();
    EXPECT_EQ(Read(), 0) << "round " << round;
  }
}

TEST_F(Windowed, ASecondPadTakesOverWhenTheFirstIsUnplugged) {
  PlugIn();
  SDL_Joystick* first = pad_;
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, kButtons, 1);
  ASSERT_GE(index, 0);
  SDL_Joystick* second = SDL_JoystickOpen(index);
  ASSERT_NE(second, nullptr);
  SDL_JoystickSetVirtualButton(second, 0, SDL_PRESSED);
  EXPECT_EQ(Read(), 0) << "joypad 1 is the first pad";
  pad_ = first;
  Unplug();
  EXPECT_EQ(Read(), 1 << 4) << "the remaining pad becomes joypad 1";
  pad_ = second;
}

TEST_F(Windowed, APadPluggedInMidGameDrivesThePlayer) {
  if (!std::filesystem::exists(std::string(QM_DATA_DIR) + "/csv/stage.csv")) {
    GTEST_SKIP() << "the data folder was not generated (QM_ASSETS=OFF)";
  }
  const std::string save = (dir_ / "save/").string();
  std::filesystem::create_directories(save);
  GameStartup(std::string(QM_DATA_DIR) + "/", save);
  g_sceneNo = 1;  // the stage
  int frame = 0;
  for (; frame < 1000 && !(g_player && g_stagePhase == 0); ++frame) {
    ASSERT_EQ(GameFrame(), FrameResult::Continue);
  }
  ASSERT_TRUE(g_player && g_stagePhase == 0) << "the stage's countdown did not end";
  // She starts close behind and would catch a player who stands: this is about the pad.
  for (C_obj* o : g_objList) {
    if (o->name == "kaede") o->lifeState = 2;
  }
  const double startX = g_player->x;
  for (int i = 0; i < 30; ++i) GameFrame();
  EXPECT_EQ(g_player->x, startX) << "nobody touches anything: he stands";

  PlugIn();
  SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_RIGHT);
  for (int i = 0; i < 30; ++i) GameFrame();
  EXPECT_GT(g_player->x, startX + 30) << "holding right on the new pad walks him right";
  const double walked = g_player->x;
  SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
  for (int i = 0; i < 30; ++i) GameFrame();
  const double stopped = g_player->x;
  for (int i = 0; i < 10; ++i) GameFrame();
  EXPECT_EQ(g_player->x, stopped) << "released, he stops";
  EXPECT_GE(stopped, walked);
  GameShutdown();
}

// A RIFF WAVE file of 16-bit samples, interleaved when there are two channels.
std::string PcmWav(int rate, int channels, const std::vector<std::int16_t>& samples) {
  const auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
    return s;
  };
  std::string data;
  for (std::int16_t v : samples) data += le(static_cast<std::uint16_t>(v), 2);
  const std::uint32_t align = 2 * static_cast<std::uint32_t>(channels);
  const std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
                          le(rate * align, 4) + le(align, 2) + le(16, 2);
  return "RIFF" + le(static_cast<std::uint32_t>(4 + fmt.size() + 8 + data.size()), 4) + "WAVE" +
         fmt + "data" + le(static_cast<std::uint32_t>(data.size()), 4) + data;
}

std::string MonoWav(int rate, const std::vector<std::int16_t>& samples) {
  return PcmWav(rate, 1, samples);
}

TEST_F(Windowed, SoundsOfEveryRateLoadIntoTheMixerAtItsOwnRate) {
  std::vector<std::int16_t> tone(2205);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.3));
  }
  // Mono at half rate and at the mixer's rate is converted here, before any
  // device is open; a prefetched file loads the same as one that is not.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  const std::vector<std::string> converted = {Write("half.wav", MonoWav(22050, tone)),
                                              Write("same.wav", MonoWav(44100, tone)),
                                              Write("fetched.wav", MonoWav(22050, tone))};
  plat::PrefetchSounds({converted[2], (dir_ / "missing.wav").string()});
  std::vector<int> handles;
  for (const std::string& f : converted) handles.push_back(plat::LoadSound(f));
  EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 0) << "loading needs no device";
  // Other rates and stereo go through the library's loaders, which open it.
  for (const std::string& f :
       {Write("other.wav", MonoWav(48000, tone)), Write("stereo.wav", PcmWav(22050, 2, tone))}) {
    handles.push_back(plat::LoadSound(f));
  }
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1) << "the dummy driver is a device";
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(format, AUDIO_S16SYS);
  EXPECT_EQ(channels, 1) << "every sound is mono; SDL spreads the mix over the speakers";
  for (int handle : handles) {
    ASSERT_GE(handle, 0);
    plat::PlaySound(handle, plat::Play::Loop, true);
    EXPECT_TRUE(plat::IsSoundPlaying(handle)) << handle;
    plat::StopSound(handle);
    EXPECT_FALSE(plat::IsSoundPlaying(handle)) << handle;
  }
  EXPECT_EQ(plat::LoadSound((dir_ / "missing.wav").string()), -1);
  EXPECT_EQ(plat::LoadSound(Write("noise.wav", "RIFF....WAVEjunk")), -1);
}

TEST_F(Windowed, TheDeviceOpensWithTheFirstFrameOrTheFirstSoundPlayed) {
  const std::string file = Write("beep.wav", MonoWav(44100, std::vector<std::int16_t>(441, 3000)));
  struct Case {
    const char* what;
    std::function<void(int)> first;
  };
  const Case cases[] = {
      {"the first frame", [](int) { plat::Present(); }},
      {"the first sound played", [](int h) { plat::PlaySound(h, plat::Play::Once, true); }},
  };
  for (const Case& c : cases) {
    const int handle = plat::LoadSound(file);
    ASSERT_GE(handle, 0) << c.what;
    plat::SetSoundVolume(handle, 128);  // kept until the device opens
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << c.what;
    c.first(handle);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << c.what;
    plat::PlaySound(handle, plat::Play::Loop, true);
    EXPECT_TRUE(plat::IsSoundPlaying(handle)) << c.what;
    EXPECT_EQ(Mix_Volume(handle * plat::kSoundBuffers, -1), 128 * MIX_MAX_VOLUME / 255) << c.what;
    // Again from a fresh start for the next case.
    plat::Shutdown();
    ASSERT_TRUE(plat::Init(plat::InitOptions{}));
  }
}

TEST_F(Windowed, SoundsDecodedWhenFirstPlayedSoundAsSoundsDecodedWhenLoaded) {
  std::vector<std::int16_t> tone(22050);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(6000 * std::sin(static_cast<double>(i) * 0.2));
  const std::string music = Write("music.wav", MonoWav(22050, tone));
  const std::string effect = Write("effect.wav", MonoWav(44100, tone));
  const std::string unqueued = Write("unqueued.wav", MonoWav(22050, tone));
  const std::string noise = Write("noise.wav", "RIFF....WAVEjunk");
  const std::string empty = Write("empty.wav", "");
  // The samples a channel plays, as a copy.
  const auto playing = [](int handle) {
    std::vector<Uint8> bytes;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return bytes;  // no device yet
    for (int b = 0; b < plat::kSoundBuffers; ++b) {
      const int ch = handle * plat::kSoundBuffers + b;
      if (!Mix_Playing(ch)) continue;
      const Mix_Chunk* c = Mix_GetChunk(ch);
      bytes.assign(c->abuf, c->abuf + c->alen);
    }
    return bytes;
  };

  // The usual way: decoded as loaded.
  plat::PrefetchSounds({music, effect});
  const int usualMusic = plat::LoadSound(music), usualEffect = plat::LoadSound(effect);
  EXPECT_EQ(plat::LoadSound(noise), -1);
  plat::PlaySound(usualMusic, plat::Play::Loop, true);
  plat::PlaySound(usualEffect, plat::Play::Once, true);
  const std::vector<Uint8> musicSamples = playing(usualMusic), effectSamples = playing(usualEffect);
  ASSERT_FALSE(musicSamples.empty());
  ASSERT_FALSE(effectSamples.empty());

  plat::Shutdown();
  plat::InitOptions late;
  late.decodeSoundsWhenPlayed = true;
  ASSERT_TRUE(plat::Init(late));
  plat::PrefetchSounds({effect, music});
  // A file that is not there (or empty) is refused at once, as ever.
  EXPECT_EQ(plat::LoadSound((dir_ / "missing.wav").string()), -1);
  EXPECT_EQ(plat::LoadSound(empty), -1);
  const int m = plat::LoadSound(music), e = plat::LoadSound(effect);
  const int u = plat::LoadSound(unqueued), n = plat::LoadSound(noise);
  for (int h : {m, e, u, n}) ASSERT_GE(h, 0);
  // Before the first frame the workers wait: the music is kept as playing
  // without holding the frame up, and begins once its samples are there.
  plat::PlaySound(m, plat::Play::Loop, true);
  EXPECT_TRUE(plat::IsSoundPlaying(m));
  EXPECT_TRUE(playing(m).empty()) << "no samples before the first frame";
  for (int frame = 0; frame < 500 && playing(m).empty(); ++frame) {
    plat::Present();
    SDL_Delay(2);
  }
  EXPECT_TRUE(playing(m) == musicSamples) << "the music, from the same samples";
  EXPECT_TRUE(plat::IsSoundPlaying(m));
  // An effect waits for its samples (decoded ahead or here) and sounds at once.
  plat::PlaySound(e, plat::Play::Once, true);
  EXPECT_TRUE(playing(e) == effectSamples);
  plat::PlaySound(u, plat::Play::Once, true);
  EXPECT_TRUE(playing(u) == musicSamples) << "a file nobody queued, decoded on the spot";
  // A file that is no sound stays silent, its play state kept as without a device.
  plat::PlaySound(n, plat::Play::Once, true);
  EXPECT_TRUE(playing(n).empty());
  EXPECT_TRUE(plat::IsSoundPlaying(n));
  plat::StopSound(n);
  EXPECT_FALSE(plat::IsSoundPlaying(n));

  // A loop stopped before its samples came never starts.
  plat::Shutdown();
  ASSERT_TRUE(plat::Init(late));
  plat::PrefetchSounds({music});
  const int stopped = plat::LoadSound(music);
  plat::PlaySound(stopped, plat::Play::Loop, true);
  plat::StopSound(stopped);
  for (int frame = 0; frame < 20; ++frame) plat::Present();
  EXPECT_TRUE(playing(stopped).empty());
  EXPECT_FALSE(plat::IsSoundPlaying(stopped));
}

TEST_F(Windowed, ADeviceThatWillNotOpenLeavesEverySoundSilent) {
  plat::Shutdown();
  // SDL's disk driver starts, but its device cannot open a file in no folder.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (dir_ / "no-folder" / "out.raw").string().c_str(), 1);
  ASSERT_TRUE(plat::Init(plat::InitOptions{}));
  const int loaded = plat::LoadSound(Write("a.wav", MonoWav(44100, {1, 2, 3, 4})));
  ASSERT_GE(loaded, 0);
  plat::Present();  // the device fails to open here
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  const int later = plat::LoadSound(Write("b.wav", MonoWav(22050, {1, 2, 3, 4})));
  ASSERT_GE(later, 0) << "still a handle, silent";
  for (int handle : {loaded, later}) {
    plat::PlaySound(handle, plat::Play::Once, true);
    EXPECT_TRUE(plat::IsSoundPlaying(handle)) << "a silent play runs until stopped";
    plat::StopSound(handle);
    EXPECT_FALSE(plat::IsSoundPlaying(handle));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(Windowed, Mp3DecodedHereIsWhatTheLibrarysLoaderGives) {
  std::string mp3;
  std::ifstream in(std::string(QM_DATA_DIR) + "/oto/fallinlove_milk.mp3", std::ios::binary);
  if (!in) GTEST_SKIP() << "the data folder was not generated (QM_ASSETS=OFF)";
  mp3.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  plat::Present();  // opens the mixer
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1);
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  plat::sdl::LargeBuffer pcm;
  size_t samples = 0;
  ASSERT_TRUE(plat::sdl::DecodeMonoMp3(mp3, rate, SIZE_MAX, &pcm, &samples));
  ASSERT_EQ(samples * 2, chunk->alen);
  EXPECT_EQ(std::memcmp(pcm.get(), chunk->abuf, chunk->alen), 0) << "the same samples";
  Mix_FreeChunk(chunk);

  // What the library would read differently, or this mixer cannot take as it
  // is, is left to the library: nothing is decoded.
  std::string tagged = mp3;
  tagged += "TAG" + std::string(125, ' ');
  const struct {
    const char* what;
    std::string bytes;
    int rate;
    size_t maxSamples;
  } refused[] = {
      {"an ID3v1 tag at the end", tagged, rate, SIZE_MAX},
      {"another rate than the file's", mp3, rate / 2, SIZE_MAX},
      {"longer than allowed", mp3, rate, samples - 1},
      {"a WAV file", MonoWav(44100, {1, 2, 3}), rate, SIZE_MAX},
      {"a frame sync and noise", "\xFF\xFB" + std::string(4000, 'x'), rate, SIZE_MAX},
      {"empty", "", rate, SIZE_MAX},
  };
  for (const auto& r : refused) {
    plat::sdl::LargeBuffer untouched;
    size_t count = 7;
    EXPECT_FALSE(plat::sdl::DecodeMonoMp3(r.bytes, r.rate, r.maxSamples, &untouched, &count))
        << r.what;
    EXPECT_EQ(untouched.get(), nullptr) << r.what;
    EXPECT_EQ(count, 7u) << r.what;
  }
}

}  // namespace

namespace {

TEST_F(Windowed, ThePlayersVolumesScaleEachGroupOnTopOfEachSoundsOwn) {
  const std::string file = Write("beep.wav", MonoWav(44100, std::vector<std::int16_t>(441, 3000)));
  const int effect = plat::LoadSound(file), music = plat::LoadSound(file);
  ASSERT_GE(effect, 0);
  ASSERT_GE(music, 0);
  plat::SetSoundGroup(music, plat::SoundGroup::Music);
  plat::Present();  // opens the device
  plat::SetSoundVolume(effect, 255);
  plat::SetSoundVolume(music, 128);
  auto mixer = [](int handle) { return Mix_Volume(handle * plat::kSoundBuffers, -1); };
  const struct { int music, effects; } kLevels[] = {{10, 10}, {5, 10}, {0, 3}, {10, 0}};
  for (const auto& l : kLevels) {
    plat::SetGroupVolume(plat::SoundGroup::Music, l.music, 10);
    plat::SetGroupVolume(plat::SoundGroup::Effects, l.effects, 10);
    EXPECT_EQ(mixer(music), 128 * MIX_MAX_VOLUME / 255 * l.music / 10) << l.music;
    EXPECT_EQ(mixer(effect), MIX_MAX_VOLUME * l.effects / 10) << l.effects;
    // A fresh play and a new volume of its own keep the player's share.
    plat::PlaySound(effect, plat::Play::Once, true);
    plat::SetSoundVolume(music, 128);
    EXPECT_EQ(mixer(music), 128 * MIX_MAX_VOLUME / 255 * l.music / 10);
  }
}

TEST_F(Windowed, HeldSoundsGoOnWhereTheyWereAndPausedOnesStayPaused) {
  const std::string file = Write("loop.wav", MonoWav(44100, std::vector<std::int16_t>(4410, 3000)));
  const int playing = plat::LoadSound(file), stopped = plat::LoadSound(file);
  plat::PlaySound(playing, plat::Play::Loop, true);
  plat::PlaySound(stopped, plat::Play::Loop, true);
  plat::StopSound(stopped);  // the game's own pause, resumed later from where it was
  plat::HoldAllSounds(true);
  EXPECT_FALSE(plat::IsSoundPlaying(playing));
  plat::HoldAllSounds(false);
  EXPECT_TRUE(plat::IsSoundPlaying(playing));
  EXPECT_FALSE(plat::IsSoundPlaying(stopped)) << "the window's return is no resume of the game's";
}

TEST_F(Windowed, MinimisingOrLosingFocusMakesTheWindowAwayUntilItIsBack) {
  auto send = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
    plat::PumpMessages();
  };
  EXPECT_TRUE(plat::WindowActive()) << "a new window is in front until told otherwise";
  const struct {
    Uint8 away, back;
  } kPairs[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
  for (const auto& p : kPairs) {
    send(p.away);
    EXPECT_FALSE(plat::WindowActive()) << int{p.away};
    const Uint32 before = SDL_GetTicks();
    plat::WaitForWindow(60);  // sleeps while nothing happens
    EXPECT_GE(SDL_GetTicks() - before, 50u);
    send(p.back);
    EXPECT_TRUE(plat::WindowActive()) << int{p.back};
  }
}

TEST_F(Windowed, ThePictureIsShownAtWholeMultiplesOnly) {
  const struct {
    int w, h;
    SDL_Rect shown;
  } kOutputs[] = {
      {512, 384, {0, 0, 512, 384}},
      {1024, 768, {0, 0, 1024, 768}},
      {1280, 960, {128, 96, 1024, 768}},
      {1100, 700, {294, 158, 512, 384}},
      {1920, 1080, {448, 156, 1024, 768}},
      {400, 300, {-56, -42, 512, 384}},  // too small: the middle, never shrunk
  };
  for (const auto& o : kOutputs) {
    const SDL_Rect r = plat::sdl::PictureRect(o.w, o.h);
    EXPECT_EQ(r.w % 512, 0) << o.w << "x" << o.h;
    EXPECT_EQ(r.w * 384, r.h * 512) << o.w << "x" << o.h;
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}),
              (std::vector<int>{o.shown.x, o.shown.y, o.shown.w, o.shown.h}))
        << o.w << "x" << o.h;
  }
}

}  // namespace

TEST_F(Windowed, APressReleasedBetweenFramesLastsTheWholeNextFrameForEveryReader) {
  // A quick click or key tap comes and goes before the frame reads it; several parts of
  // a screen (the quit question, the page under it) each read the same frame's input.
  auto tap = [](Uint32 down, Uint32 up, auto fill) {
    SDL_Event e{};
    e.type = down;
    fill(&e);
    SDL_PushEvent(&e);
    e.type = up;
    SDL_PushEvent(&e);
    plat::PumpMessages();
  };
  tap(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
      [](SDL_Event* e) { e->button.button = SDL_BUTTON_LEFT; });
  EXPECT_EQ(plat::GetMouseButtons() & 1, 1);
  EXPECT_EQ(plat::GetMouseButtons() & 1, 1) << "the second reader of the frame sees it too";
  tap(SDL_KEYDOWN, SDL_KEYUP, [](SDL_Event* e) { e->key.keysym.scancode = SDL_SCANCODE_Z; });
  unsigned char keys[256];
  plat::GetKeyState(keys);
  plat::GetKeyState(keys);
  EXPECT_EQ(keys[0x2C], 1) << "Z, DirectInput code 0x2C";
  plat::EndInputFrame();
  plat::PumpMessages();
  EXPECT_EQ(plat::GetMouseButtons() & 1, 0) << "over once the frame is done";
  plat::GetKeyState(keys);
  EXPECT_EQ(keys[0x2C], 0);
}
