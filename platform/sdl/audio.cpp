// Sound effects and music on SDL2_mixer. Each handle owns kSoundBuffers mixer
// channels used in turn, so a fourth quick start cuts the oldest play.
// The mixer always runs at one fixed format; SDL converts for the device in its
// own thread if that differs, so loading cost never depends on the hardware.
// It mixes in mono: every sound of the game is mono and nothing is panned, and a
// mono mix holds half the samples, so loading and mixing cost half as much; SDL
// sends it to both speakers. Mono 16-bit WAV files at the mixer's rate or half of
// it are converted here (see pcm_wav.h), and mono MP3 at its rate decoded here
// (mp3_pcm.h); anything else goes through the library's own loaders.
// The device opens with the first frame (or the first sound played, or the first
// file only the library can load), not at Init: loading needs no device, and an
// open device's thread would take processor time from the loading.
// With decodeSoundsWhenPlayed (the desktop's window) a load only checks that the
// file is there; the prefetch workers decode it after the first frame, and its
// first play takes their samples (waiting for them, or decoding on the spot),
// except a music loop whose samples are not ready yet: it is kept as playing and
// starts from the beginning with the first frame after they are.
// Without an audio device (or headless) handles still exist, calls are journalled
// and play state is tracked, but nothing sounds.
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/prefetch.h"
#include "platform/sdl/mp3_pcm.h"
#include "platform/sdl/pcm_wav.h"
#include "platform/sdl/sdl_internal.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/sounds.h"
#endif

namespace plat {
namespace sdl {
namespace {

struct AudioConfig {
  int frequency;
  int bufferFrames;
  int channels;
  int maxMixerVolume;
};
constexpr AudioConfig kAudio = {44100, 1024, 1, MIX_MAX_VOLUME};

struct Sound {
  Mix_Chunk* chunk = nullptr;  // null when silent
  LargeBuffer samples;         // the chunk's, when converted here (freed after it)
  int firstChannel = 0;
  int next = 0;                 // buffer that the next start uses
  int volume = MIX_MAX_VOLUME;  // the game's own, before the player's group volume
  SoundGroup group = SoundGroup::Effects;
  // Silent bookkeeping, so IsSoundPlaying answers the same without a device:
  // a play counts as running from its start until StopSound.
  bool silentPlaying = false;
  bool silentLoop = false;  // started looping before its samples were there
  // Decoded when first played (decodeSoundsWhenPlayed): its file, until then.
  bool late = false;
  std::string path;
};

struct AudioState {
  bool initialised = false;
  bool mixInit = false;
  bool deviceTried = false;  // the device was asked for; it is never asked twice
  bool deviceOpen = false;
  std::vector<Sound> sounds;
  int groupLevel[2] = {1, 1}, groupOf[2] = {1, 1};  // the player's volume of each group
  std::vector<int> held;                            // channels HoldAllSounds paused
  bool holding = false;
};
AudioState g_audio;

// The mixer volume of a sound: its own scaled by the player's for its group.
int MixVolume(const Sound& s) {
  const int g = s.group == SoundGroup::Music ? 1 : 0;
  return s.volume * g_audio.groupLevel[g] / g_audio.groupOf[g];
}

// Sounds get chunks while a device is open or may still open.
bool MayHaveDevice() {
  return !g_audio.deviceTried || g_audio.deviceOpen;
}

int Channel(const Sound& s, int buffer) {
  return s.firstChannel + buffer;
}

bool OpenDevice() {
  if (g_audio.deviceTried) return g_audio.deviceOpen;
  g_audio.deviceTried = true;
  // No allowed changes: the mixer keeps kAudio whatever the device prefers.
  if (Mix_OpenAudioDevice(kAudio.frequency, AUDIO_S16SYS, kAudio.channels, kAudio.bufferFrames,
                          nullptr, 0) != 0) {
    std::fprintf(stderr, "no audio device, running silently: %s\n", Mix_GetError());
    DropPrefetchedSounds();
    for (Sound& s : g_audio.sounds) {
      Mix_FreeChunk(s.chunk);
      s.chunk = nullptr;
      s.samples = LargeBuffer();
    }
    return false;
  }
  g_audio.deviceOpen = true;
  Mix_AllocateChannels(static_cast<int>(g_audio.sounds.size()) * kSoundBuffers);
  for (const Sound& s : g_audio.sounds) {
    for (int b = 0; b < kSoundBuffers; ++b) Mix_Volume(Channel(s, b), MixVolume(s));
  }
  return true;
}

// The mixer chunk for a loaded file: its converted samples when there are some
// (`s` keeps them for the chunk), else whatever the library's loaders make of
// it, which needs the device open. Null when it is no sound, or nothing sounds.
Mix_Chunk* MakeChunk(SoundFile* file, Sound* s) {
  if (file->pcm.get()) {
    // What Mix_QuickLoad_RAW makes, which only refuses while no device is open.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) return nullptr;
    chunk->allocated = 0;  // Mix_FreeChunk leaves the samples to `s`
    chunk->abuf = static_cast<Uint8*>(file->pcm.get());
    chunk->alen = static_cast<Uint32>(file->samples * sizeof(std::int16_t));
    chunk->volume = MIX_MAX_VOLUME;
    s->samples = std::move(file->pcm);
    return chunk;
  }
  if (!OpenDevice()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
  return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

Sound* Find(int handle) {
  if (handle < 0 || handle >= static_cast<int>(g_audio.sounds.size())) return nullptr;
  return &g_audio.sounds[static_cast<size_t>(handle)];
}

// True when the sound's play state is the mixer's rather than the bookkeeping's.
bool Audible(const Sound& s) {
  return s.chunk && g_audio.deviceOpen;
}

// What the usual load refuses at once: a file that is not there, or empty.
bool SoundFileThere(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::u8path(Cp932ToUtf8(path));
  return std::filesystem::is_regular_file(p, ec) && std::filesystem::file_size(p, ec) > 0 && !ec;
}

// A late sound's samples: the worker's (waited for) or decoded here. A file
// that turns out not to be a sound leaves it silent, and says so.
void Attach(Sound* s) {
  s->late = false;
  const std::string path = std::move(s->path);
  s->path.clear();
  SoundFile file;
  if (!TakePrefetchedSound(path, &file)) file = ReadSoundFile(path);
  if (file.read) s->chunk = MakeChunk(&file, s);
  if (!s->chunk && MayHaveDevice())
    std::fprintf(stderr, "quillomere: cannot decode the sound %s\n", Cp932ToUtf8(path).c_str());
}

// Starts the next of the sound's buffers from the beginning.
void Start(Sound* s, Play mode) {
  const int ch = Channel(*s, s->next);
  s->next = (s->next + 1) % kSoundBuffers;
  Mix_HaltChannel(ch);
  Mix_Volume(ch, MixVolume(*s));
  Mix_PlayChannel(ch, s->chunk, mode == Play::Loop ? -1 : 0);
}

}  // namespace

void InitAudio() {
  g_audio = AudioState{};
  g_audio.initialised = true;
  if (Ctx().headless) {
    g_audio.deviceTried = true;
    DropPrefetchedSounds();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
    g_audio.deviceTried = true;
    DropPrefetchedSounds();
    return;
  }
  g_audio.mixInit = true;
  Mix_Init(MIX_INIT_MP3);
}

void OpenAudioDevice() {
  if (g_audio.mixInit) OpenDevice();
}

void StartReadyLoops() {
  for (Sound& s : g_audio.sounds) {
    if (!s.late || !s.silentPlaying || !s.silentLoop || !MayHaveDevice()) continue;
    if (PrefetchedSoundWaits(s.path)) continue;
    Attach(&s);
    if (!s.chunk || !OpenDevice()) continue;
    s.silentPlaying = false;
    Start(&s, Play::Loop);
    if (g_audio.holding) {  // the window is away: it waits with the rest
      const int ch = Channel(s, (s.next + kSoundBuffers - 1) % kSoundBuffers);
      Mix_Pause(ch);
      g_audio.held.push_back(ch);
    }
  }
}

void ShutdownAudio() {
  if (g_audio.deviceOpen) Mix_HaltChannel(-1);
  for (Sound& s : g_audio.sounds) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
  }
  if (g_audio.deviceOpen) Mix_CloseAudio();
  if (g_audio.mixInit) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  g_audio = AudioState{};
}

}  // namespace sdl

using sdl::g_audio;

namespace sdl {

SoundFile ReadSoundFile(const std::string& path) {
  SoundFile file;
  file.read = ReadWholeFile(path, &file.bytes) && !file.bytes.empty();
  if (!file.read) return file;
  PcmWav wav;
  if (!ParsePcmWav(file.bytes, &wav)) {
    const size_t maxSamples = SDL_MAX_UINT32 / sizeof(std::int16_t);  // a chunk's length is 32-bit
    if (DecodeMonoMp3(file.bytes, kAudio.frequency, maxSamples, &file.pcm, &file.samples)) {
      file.bytes.clear();
      file.bytes.shrink_to_fit();
    }
    return file;
  }
  const size_t samples = MonoSamplesAtRate(wav, kAudio.frequency);
  if (samples == 0 || samples * sizeof(std::int16_t) > SDL_MAX_UINT32) return file;
  file.pcm = LargeBuffer(samples * sizeof(std::int16_t));
  if (!file.pcm.get()) return file;
  WriteMonoAtRate(wav, kAudio.frequency, static_cast<std::int16_t*>(file.pcm.get()));
  file.samples = samples;
  file.bytes.clear();
  file.bytes.shrink_to_fit();
  return file;
}

#ifdef __EMSCRIPTEN__
// The browser's data keeps every sound as Ogg Vorbis beside the name asked for.
// The browser decodes it off the main thread (platform/web/sounds.cpp); until
// then the sound is silent, with its play state kept as without a device.
int LoadBrowserSound(const std::string& path) {
  const std::string utf8 = Cp932ToUtf8(path);
  const size_t dot = utf8.find_last_of('.');
  const int handle = static_cast<int>(g_audio.sounds.size());
  if (dot == std::string::npos || !web::DecodeSoundFile(utf8.substr(0, dot) + ".ogg", handle))
    return -1;
  Sound s;
  s.firstChannel = handle * kSoundBuffers;
  if (g_audio.deviceOpen) Mix_AllocateChannels(s.firstChannel + kSoundBuffers);
  g_audio.sounds.push_back(std::move(s));
  return handle;
}

void AttachDecodedSound(int handle, const std::int16_t* samples, size_t count) {
  Sound* s = Find(handle);
  if (!s || s->chunk || !MayHaveDevice() || count == 0) return;
  SoundFile file;
  file.pcm = LargeBuffer(count * sizeof(std::int16_t));
  if (!file.pcm.get()) return;
  std::memcpy(file.pcm.get(), samples, count * sizeof(std::int16_t));
  file.samples = count;
  s->chunk = MakeChunk(&file, s);
  // Music that began before its samples came starts now, from the beginning.
  if (s->chunk && s->silentPlaying && s->silentLoop && OpenDevice()) {
    s->silentPlaying = false;
    Mix_Volume(Channel(*s, 0), s->volume);
    Mix_PlayChannel(Channel(*s, 0), s->chunk, -1);
  }
}
#endif

}  // namespace sdl

void PrefetchSounds(const std::vector<std::string>& paths) {
  if (g_audio.initialised && !sdl::MayHaveDevice()) return;
  sdl::QueueSounds(paths);
}

int LoadSound(const std::string& path) {
  if (sdl::Ctx().soundsWhenPlayed && sdl::MayHaveDevice()) {
    if (!sdl::SoundFileThere(path)) return -1;
    sdl::Sound s;
    s.firstChannel = static_cast<int>(g_audio.sounds.size()) * kSoundBuffers;
    s.late = true;
    s.path = path;
    if (g_audio.deviceOpen) Mix_AllocateChannels(s.firstChannel + kSoundBuffers);
    g_audio.sounds.push_back(std::move(s));
    return static_cast<int>(g_audio.sounds.size()) - 1;
  }
  sdl::SoundFile file;
  if (!sdl::TakePrefetchedSound(path, &file)) {
    if (sdl::MayHaveDevice()) {
      file = sdl::ReadSoundFile(path);
    } else {
      file.read = ReadWholeFile(path, &file.bytes) && !file.bytes.empty();
    }
  }
#ifdef __EMSCRIPTEN__
  if (!file.read) return sdl::LoadBrowserSound(path);
#endif
  if (!file.read) return -1;
  sdl::Sound s;
  s.firstChannel = static_cast<int>(g_audio.sounds.size()) * kSoundBuffers;
  if (sdl::MayHaveDevice()) {
    s.chunk = sdl::MakeChunk(&file, &s);
    // A device that failed to open just now makes this one silent like the rest.
    // (The game names the file that failed; one line is enough.)
    if (!s.chunk && sdl::MayHaveDevice()) return -1;
    if (g_audio.deviceOpen) Mix_AllocateChannels(s.firstChannel + kSoundBuffers);
  }
  g_audio.sounds.push_back(std::move(s));
  return static_cast<int>(g_audio.sounds.size()) - 1;
}

void SetSoundVolume(int handle, int volume255) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  const int v = volume255 < 0 ? 0 : volume255 > 255 ? 255 : volume255;
  s->volume = v * sdl::kAudio.maxMixerVolume / 255;
  if (!sdl::Audible(*s)) return;
  for (int b = 0; b < kSoundBuffers; ++b) Mix_Volume(sdl::Channel(*s, b), sdl::MixVolume(*s));
}

void SetSoundGroup(int handle, SoundGroup group) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  s->group = group;
  if (!sdl::Audible(*s)) return;
  for (int b = 0; b < kSoundBuffers; ++b) Mix_Volume(sdl::Channel(*s, b), sdl::MixVolume(*s));
}

void SetGroupVolume(SoundGroup group, int level, int of) {
  if (of <= 0) return;
  const int g = group == SoundGroup::Music ? 1 : 0;
  g_audio.groupLevel[g] = level < 0 ? 0 : level > of ? of : level;
  g_audio.groupOf[g] = of;
  for (const sdl::Sound& s : g_audio.sounds) {
    if (s.group != group || !sdl::Audible(s)) continue;
    for (int b = 0; b < kSoundBuffers; ++b) Mix_Volume(sdl::Channel(s, b), sdl::MixVolume(s));
  }
}

void HoldAllSounds(bool hold) {
  if (hold == g_audio.holding) return;
  g_audio.holding = hold;
  if (!g_audio.deviceOpen) return;
  if (hold) {
    g_audio.held.clear();
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch) {
      if (Mix_Playing(ch) && !Mix_Paused(ch)) {
        Mix_Pause(ch);
        g_audio.held.push_back(ch);
      }
    }
  } else {
    for (int ch : g_audio.held) Mix_Resume(ch);
    g_audio.held.clear();
  }
}

void PlaySound(int handle, Play mode, bool fromStart) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  JournalSound(handle);
  if (s->late && sdl::MayHaveDevice()) {
    if (mode == Play::Loop && sdl::PrefetchedSoundWaits(s->path)) {
      // Music does not hold the frame up: it starts when its samples are ready.
      s->silentPlaying = s->silentLoop = true;
      sdl::PrefetchSoundSoon(s->path);
      return;
    }
    sdl::Attach(s);
  }
  if (s->chunk) sdl::OpenDevice();  // may leave every sound silent
  if (!sdl::Audible(*s)) {
    s->silentPlaying = true;
#ifdef __EMSCRIPTEN__
    s->silentLoop = mode == Play::Loop;
    if (s->silentLoop && !s->chunk) web::DecodeSoon(handle);
#endif
    return;
  }
  if (!fromStart) {
    bool resumed = false, running = false;
    for (int b = 0; b < kSoundBuffers; ++b) {
      const int ch = sdl::Channel(*s, b);
      if (Mix_Playing(ch) && Mix_Paused(ch)) {
        Mix_Resume(ch);
        resumed = true;
      } else if (Mix_Playing(ch)) {
        running = true;
      }
    }
    if (resumed || running) return;
  } else {
    // A restart forgets whatever StopSound left paused.
    for (int b = 0; b < kSoundBuffers; ++b) {
      const int ch = sdl::Channel(*s, b);
      if (Mix_Paused(ch)) Mix_HaltChannel(ch);
    }
  }
  sdl::Start(s, mode);
}

void StopSound(int handle) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  if (!sdl::Audible(*s)) {
    s->silentPlaying = false;
    return;
  }
  for (int b = 0; b < kSoundBuffers; ++b) {
    const int ch = sdl::Channel(*s, b);
    if (Mix_Playing(ch)) Mix_Pause(ch);
  }
}

bool IsSoundPlaying(int handle) {
  const sdl::Sound* s = sdl::Find(handle);
  if (!s) return false;
  if (!sdl::Audible(*s)) return s->silentPlaying;
  for (int b = 0; b < kSoundBuffers; ++b) {
    const int ch = sdl::Channel(*s, b);
    if (Mix_Playing(ch) && !Mix_Paused(ch)) return true;
  }
  return false;
}

}  // namespace plat
