// State shared across the subsystems. Each is documented where it is written.
#pragma once
#include <list>

class C_obj;
class C_kikuo;

extern int g_mainState;  // 0 load the scene, 1 run it, 2 unload it
extern int g_sceneNo;    // row of the scene table
// Every live object. The list owns them, except the two static scene objects.
extern std::list<C_obj*> g_objList;

// The live player or null; not owning. The player clears it when it is destroyed.
extern C_kikuo* g_player;
extern int g_stagePhase;   // 0 running, 1 paused, 2 dying, 3 countdown, 4 cleared
extern int g_life;
extern int g_lifeMax;
extern int g_timeUp;
extern int g_timeLeft;
extern int g_destroyCount;
extern int g_exitBit;
extern int g_bestScore;
extern double g_screenShake;
extern double g_scrollX;
extern double g_scrollY;

struct PortraitSlot {
  int fade = 0;
  int cell = 0;
};
extern int g_storyStep;
extern PortraitSlot g_portraitRight;
extern PortraitSlot g_portraitLeft;
extern PortraitSlot g_portraitCentre;

// Two-byte pieces drawn as text this frame that had no glyph (the full-width
// space excepted); the headless runner reports and clears it every frame.
extern int g_glyphMisses;
