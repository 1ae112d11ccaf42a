// Start-up speed: the files named here are read and decoded on background
// threads while the caller goes on (opening the window, say). LoadDivPicture and
// LoadSound then take the decoded result instead of decoding again, so what they
// give is exactly what they give without a prefetch. May be called before Init;
// a path never loaded afterwards only holds memory until Shutdown.
#pragma once
#include <string>
#include <vector>

namespace plat {

void PrefetchPictures(const std::vector<std::string>& paths);
// Without an audio device (or headless) sounds are never decoded; then nothing is fetched.
void PrefetchSounds(const std::vector<std::string>& paths);

}  // namespace plat
