#include "world/factory.h"

#include <vector>

#include "app/globals.h"
#include "app/main_loop.h"
#include "hazards/hefect.h"
#include "player/death.h"
#include "player/kikuo.h"
#include "player/timer.h"
#include "screens/kconf.h"
#include "screens/over_end.h"
#include "screens/result.h"
#include "screens/title.h"
#include "story/mkodogu.h"

namespace {

struct Word {
  const char* name;
  void (*build)(double x, double y);
};

// One row per level word; each row builds its objects in order, each at the front.
const std::vector<Word>& Words() {
  static const std::vector<Word> kWords = {
      {"title", [](double, double) { AddFront(new C_title()); }},
      {"kconf", [](double, double) { AddFront(new C_kconf()); }},
      {"kikuo",
       [](double x, double y) {
         auto* player = new C_kikuo(x, y);
         AddFront(player);
         g_player = player;
         AddFront(new C_life());
         AddFront(new C_time(player));
       }},
      {"lifthas",
       [](double x, double y) {
         AddFront(new C_lift(x, y, 0.0, 0.0, 5));
         AddFront(new C_hefect(x, y, 1, 1.0, 50));
       }},
      {"lifthash",
       [](double x, double y) {
         AddFront(new C_lift(x, y, 0.0, 0.0, 6));
         AddFront(new C_hefect(x, y, 2, 1.0, 50));
       }},
      {"suna", [](double x, double y) { AddFront(new C_hefect(x + 16, y + 8, 3, 1.0, 50)); }},
      {"mizu", [](double x, double y) { AddFront(new C_hefect(x + 16, y, 4, 1.0, 50)); }},
      {"koen1", [](double x, double y) { AddFront(new C_hefect(x, y, 7, 1.0, 50)); }},
      {"koen2", [](double x, double y) { AddFront(new C_hefect(x, y, 8, 1.0, 50)); }},
      {"koen3", [](double x, double y) { AddFront(new C_hefect(x, y, 9, 1.0, 50)); }},
      {"over", [](double, double) { AddFront(new C_over()); }},
      {"endtrue", [](double, double) { AddFront(new C_endtrue()); }},
      {"result", [](double, double) { AddFront(new C_result()); }},
      {"kyara1", [](double x, double y) { AddFront(new C_mkodogu(x, y, 1)); }},
      {"kyara2", [](double x, double y) { AddFront(new C_mkodogu(x, y, 2)); }},
      {"kyara3", [](double x, double y) { AddFront(new C_mkodogu(x, y, 3)); }},
      {"daihon1",
       [](double x, double y) {
         AddFront(new C_mkodogu(x, y, 50));  // the opening's backdrop, behind its script
         AddFront(new C_mkodogu(x, y, 4));
       }},
      {"daihon2", [](double x, double y) { AddFront(new C_mkodogu(x, y, 5)); }},
      {"daihon3", [](double x, double y) { AddFront(new C_mkodogu(x, y, 6)); }},
      {"daihon4", [](double x, double y) { AddFront(new C_mkodogu(x, y, 7)); }},
      {"daihon5", [](double x, double y) { AddFront(new C_mkodogu(x, y, 8)); }},
  };
  return kWords;
}

}  // namespace

void CreateObject(const std::string& name, double x, double y) {
  for (const Word& w : Words()) {
    if (name == w.name) {
      w.build(x, y);
      return;
    }
  }
}
