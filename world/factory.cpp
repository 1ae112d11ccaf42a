#include "world/factory.h"

#include <vector>

#include "app/globals.h"
#include "app/main_loop.h"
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
