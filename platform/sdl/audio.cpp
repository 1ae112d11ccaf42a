// Sound effects and music on SDL2_mixer. Each handle owns kSoundBuffers mixer
// channels used in turn, so a fourth quick start cuts the oldest play.
// Without an audio device (or headless) handles still exist, calls are journalled
// and play state is tracked, but nothing sounds.
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace sdl {
namespace {

struct AudioConfig {
  int frequency;
  int bufferFrames;
  int channels;
  int maxMixerVolume;
};
constexpr AudioConfig kAudio = {44100, 1024, 2, MIX_MAX_VOLUME};

struct Sound {
  Mix_Chunk* chunk = nullptr;  // null when silent
  int firstChannel = 0;
  int next = 0;  // buffer that the next start uses
  int volume = MIX_MAX_VOLUME;
  // Silent bookkeeping, so IsSoundPlaying answers the same without a device:
  // a play counts as running from its start until StopSound.
  bool silentPlaying = false;
};

struct AudioState {
  bool deviceOpen = false;
  bool mixInit = false;
  std::vector<Sound> sounds;
};
AudioState g_audio;

Sound* Find(int handle) {
  if (handle < 0 || handle >= static_cast<int>(g_audio.sounds.size())) return nullptr;
  return &g_audio.sounds[static_cast<size_t>(handle)];
}

int Channel(const Sound& s, int buffer) {
  return s.firstChannel + buffer;
}

}  // namespace

void InitAudio() {
  g_audio = AudioState{};
  if (Ctx().headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
    return;
  }
  g_audio.mixInit = true;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(kAudio.frequency, MIX_DEFAULT_FORMAT, kAudio.channels, kAudio.bufferFrames) !=
      0) {
    std::fprintf(stderr, "no audio device, running silently: %s\n", Mix_GetError());
    return;
  }
  g_audio.deviceOpen = true;
  Mix_AllocateChannels(0);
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

int LoadSound(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes) || bytes.empty()) return -1;
  sdl::Sound s;
  if (g_audio.deviceOpen) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    s.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!s.chunk) {
      std::fprintf(stderr, "cannot decode %s: %s\n", Cp932ToUtf8(path).c_str(), Mix_GetError());
      return -1;
    }
    s.firstChannel = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(s.firstChannel + kSoundBuffers);
  }
  g_audio.sounds.push_back(s);
  return static_cast<int>(g_audio.sounds.size()) - 1;
}

void SetSoundVolume(int handle, int volume255) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  const int v = volume255 < 0 ? 0 : volume255 > 255 ? 255 : volume255;
  s->volume = v * sdl::kAudio.maxMixerVolume / 255;
  if (!s->chunk) return;
  for (int b = 0; b < kSoundBuffers; ++b) Mix_Volume(sdl::Channel(*s, b), s->volume);
}

void PlaySound(int handle, Play mode, bool fromStart) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  JournalSound(handle);
  if (!s->chunk) {
    s->silentPlaying = true;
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
  const int ch = sdl::Channel(*s, s->next);
  s->next = (s->next + 1) % kSoundBuffers;
  Mix_HaltChannel(ch);
  Mix_Volume(ch, s->volume);
  Mix_PlayChannel(ch, s->chunk, mode == Play::Loop ? -1 : 0);
}

void StopSound(int handle) {
  sdl::Sound* s = sdl::Find(handle);
  if (!s) return;
  if (!s->chunk) {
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
  if (!s->chunk) return s->silentPlaying;
  for (int b = 0; b < kSoundBuffers; ++b) {
    const int ch = sdl::Channel(*s, b);
    if (Mix_Playing(ch) && !Mix_Paused(ch)) return true;
  }
  return false;
}

}  // namespace plat
