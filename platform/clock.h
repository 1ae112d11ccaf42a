#pragma once

namespace plat {

int NowMs();  // milliseconds since start-up
void SleepMs(int ms);

}  // namespace plat
