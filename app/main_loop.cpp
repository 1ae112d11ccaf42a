#include "app/main_loop.h"

#include <iterator>

#include "app/globals.h"
#include "world/level.h"
#include "world/map.h"
#include "world/obj.h"
#include "world/scene.h"

namespace {

constexpr int kScreenRows = 12;
constexpr int kCell = 32;

bool IsStatic(const C_obj* o) {
  return o == &g_mapObject || o == &g_haikeiObject;
}

// The list owns everything but the two static scene objects.
void Destroy(C_obj* o) {
  if (!IsStatic(o)) delete o;
}

}  // namespace

void AddFront(C_obj* obj) {
  g_objList.push_front(obj);
}
void AddBack(C_obj* obj) {
  g_objList.push_back(obj);
}

void LoadScene() {
  const SceneDef& scene = CurrentScene();
  g_scrollX = 0.0;
  g_scrollY = static_cast<double>((scene.rows - kScreenRows) * kCell);
  g_stagePhase = 0;
  AddFront(&g_mapObject);
  AddFront(&g_haikeiObject);
  LoadLevelFile();
  g_timeUp = 0;
  g_storyStep = 0;
  g_portraitRight = PortraitSlot{};
  g_portraitLeft = PortraitSlot{};
  g_portraitCentre = PortraitSlot{};
}

void UnloadScene() {
  // Only the last "feedout" survives: it keeps the screen black into the next scene.
  C_obj* keep = nullptr;
  for (auto it = g_objList.begin(); it != g_objList.end();) {
    C_obj* o = *it;
    if (o->name == "feedout") {
      keep = o;
      ++it;
    } else if (o->name == "map" || o->name == "haikei") {
      ++it;
    } else {
      it = g_objList.erase(it);
      Destroy(o);
    }
  }
  // What is left goes out of the list; a heap object left behind would have no owner.
  for (C_obj* o : g_objList) {
    if (o != keep) Destroy(o);
  }
  g_objList.clear();
  if (keep) g_objList.push_back(keep);
}

void UpdateAll() {
  g_objList.sort([](const C_obj* a, const C_obj* b) { return a->updateOrder < b->updateOrder; });
  // Objects added at the front during the walk wait for the next frame; those
  // added at the back are reached in this same walk.
  for (auto it = g_objList.begin(); it != g_objList.end(); ++it) {
    C_obj* o = *it;
    if (o->lifeState == 0 || o->lifeState == 1) o->update();
  }
}

void DrawAll() {
  g_objList.sort([](const C_obj* a, const C_obj* b) { return a->drawOrder > b->drawOrder; });
  for (auto it = g_objList.begin(); it != g_objList.end(); ++it) {
    C_obj* o = *it;
    if (o->lifeState == 0 || o->lifeState == 1) o->draw();
  }
}

void RetireObjects() {
  for (auto it = g_objList.begin(); it != g_objList.end();) {
    C_obj* o = *it;
    if (o->lifeState == 3) {
      it = g_objList.erase(it);
      Destroy(o);
      continue;
    }
    if (o->lifeState == 2) o->lifeState = 3;
    ++it;
  }
}
