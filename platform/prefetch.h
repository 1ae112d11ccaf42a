// Start-up speed: the files named here are read and decoded on background
// threads while the caller goes on (opening the window, say). LoadDivPicture and
// LoadSound then take the decoded result instead of decoding again, so what they
// give is exactly what they give without a prefetch. May be called before Init;
// a path never loaded afterwards only holds memory until Shutdown. A window
// that decodes sheets when drawn or sounds when played (InitOptions) holds the
// workers until its first frame is presented, and its loads take the results
// when a sheet is first drawn or a sound first played.
#pragma once
#include <string>
#include <vector>

namespace plat {

void PrefetchPictures(const std::vector<std::string>& paths);
// Without an audio device (or headless) sounds are never decoded; then nothing is fetched.
void PrefetchSounds(const std::vector<std::string>& paths);

}  // namespace plat
