/*
 * Turns a level word into game objects. CreateObject looks the name up in a fixed table and calls
 * that row's builder with the map position, and each builder adds its objects through AddFront in
 * the order written. The "kikuo" row also sets g_player, which the trace reads and treats as null
 * while no player exists. A word not in the table builds nothing.
 */
#include "world/factory.h"

#include <vector>

#include "app/globals.h"
#include "app/main_loop.h"
#include "hazards/doa.h"
#include "hazards/fliers.h"
#include "hazards/ground.h"
#include "hazards/hefect.h"
#include "hazards/iron.h"
#include "hazards/kaede.h"
#include "hazards/rollers.h"
#include "player/death.h"
#include "player/kikuo.h"
#include "player/timer.h"
#include "screens/kconf.h"
#include "screens/over_end.h"
#include "screens/result.h"
#include "screens/title.h"
#include "story/mkodogu.h"

namespace {

// The name must match exactly, including case. The builder receives the position given to
// CreateObject, and some rows shift it before use.
struct Word {
  const char* name;
  void (*build)(double x, double y);
};

// One row per level word; each row builds its objects in order, each at the front.
const std::vector<Word>& Words() {
  // The table is built once, on the first call. Lookup walks it in order, so if a name appeared
  // twice only its first row would ever run.
  static const std::vector<Word> kWords = {
      {"title", [](double, double) { AddFront(new C_title()); }},
      {"kconf", [](double, double) { AddFront(new C_kconf()); }},
      {"kikuo",
       [](double x, double y) {
         // The player is added and published before C_time is built, because C_time takes the
         // player pointer; C_life is added between the two.
         auto* player = new C_kikuo(x, y);
         AddFront(player);
         g_player = player;
         AddFront(new C_life());
         AddFront(new C_time(player));
       }},
      {"lifthas",
       [](double x, double y) {
         // Each lift row builds a lift and an effect at the same point; the two lift rows differ
         // only in their constructor arguments.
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
      // The river's water: one piece every 10 columns makes one river.
      {"kawa", [](double x, double y) { AddFront(new C_hefect(x + 16, y, 10, 1.0, 50)); }},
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
      {"mogura", [](double x, double y) { AddFront(new C_mogura(1, x, y)); }},
      {"mogura2", [](double x, double y) { AddFront(new C_mogura(2, x, y)); }},
      {"mogura3", [](double x, double y) { AddFront(new C_mogura(3, x, y)); }},
      {"banana", [](double x, double y) { AddFront(new C_banana(x, y)); }},
      {"syoka", [](double x, double y) { AddFront(new C_syoka(x, y)); }},
      {"sakka", [](double x, double y) { AddFront(new C_sakka(1, x, y)); }},
      {"sakka2", [](double x, double y) { AddFront(new C_sakka(2, x, y)); }},
      {"maruta", [](double x, double y) { AddFront(new C_maruta(x, y)); }},
      {"sakana", [](double x, double y) { AddFront(new C_sakana(x, y)); }},
      // Pots hang 6 pixels below the cell centre.
      {"ueki", [](double x, double y) { AddFront(new C_ueki(1, x, y + 6)); }},
      {"ueki2", [](double x, double y) { AddFront(new C_ueki(2, x, y + 6)); }},
      {"hato", [](double x, double y) { AddFront(new C_hato(1, x, y)); }},
      {"hato2", [](double x, double y) { AddFront(new C_hato(2, x, y)); }},
      {"hato3", [](double x, double y) { AddFront(new C_hato(3, x, y)); }},
      {"hato4", [](double x, double y) { AddFront(new C_hato(4, x, y)); }},
      {"ktekyum", [](double x, double y) { AddFront(new C_ktekyu(x, y, -1.0)); }},
      {"ktekyuh", [](double x, double y) { AddFront(new C_ktekyu(x, y, 1.0)); }},
      {"ctekyu", [](double x, double y) { AddFront(new C_ctekyu(1, x, y)); }},
      {"ctekyu2", [](double x, double y) { AddFront(new C_ctekyu(2, x, y)); }},
      {"kaede", [](double x, double y) { AddFront(new C_kaede(x, y)); }},
      // Each door stands at its own offset from the cell centre.
      {"goal1", [](double x, double y) { AddFront(new C_doa(1, x + 12, y - 20)); }},
      {"goal2", [](double x, double y) { AddFront(new C_doa(2, x + 16, y - 28)); }},
      {"goal3", [](double x, double y) { AddFront(new C_doa(3, x - 8, y - 34)); }},
      {"goal4", [](double x, double y) { AddFront(new C_doa(4, x - 1, y - 24)); }},
  };
  return kWords;
}

}  // namespace

// The comparison is std::string against a C string, so no string is built per row. An unknown word
// gives no object and no log line.
void CreateObject(const std::string& name, double x, double y) {
  for (const Word& w : Words()) {
    if (name == w.name) {
      // The function returns on the first match, so at most one row builds per call.
      w.build(x, y);
      return;
    }
  }
}
