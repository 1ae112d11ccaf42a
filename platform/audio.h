// Sound effects and music. Each handle owns a few play buffers used in turn,
// so a fresh start of a busy sound cuts its oldest play. Handle -1 does nothing.
#pragma once
#include <string>

namespace plat {

constexpr int kSoundBuffers = 3;

int LoadSound(const std::string& path);  // -1 on failure
void SetSoundVolume(int handle, int volume255);
enum class Play { Once, Loop };
// fromStart=false resumes where StopSound left the sound (if it was stopped mid-play).
void PlaySound(int handle, Play mode, bool fromStart);
void StopSound(int handle);
bool IsSoundPlaying(int handle);

// The player's volumes: every sound of a group plays at its own volume times
// level / of (music and effects apart). Sounds are effects until told otherwise.
enum class SoundGroup { Effects, Music };
void SetSoundGroup(int handle, SoundGroup group);
void SetGroupVolume(SoundGroup group, int level, int of);
// While the window is away every playing sound holds still; each goes on from
// where it was when it comes back (sounds paused by the game stay paused).
void HoldAllSounds(bool hold);

}  // namespace plat
