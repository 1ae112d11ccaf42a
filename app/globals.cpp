/*
 * Defines the shared state that globals.h declares, with start values: scene load pending, no
 * player, stage running, life 128 of 128.
 */
#include "app/globals.h"

int g_mainState = 0;
int g_sceneNo = 0;
std::list<C_obj*> g_objList;

C_kikuo* g_player = nullptr;
int g_stagePhase = 0;
int g_life = 128;
int g_lifeMax = 128;
int g_timeUp = 0;
int g_timeLeft = 0;
int g_destroyCount = 0;
int g_exitBit = 0;
int g_bestScore = 0;
double g_screenShake = 0.0;
double g_scrollX = 0.0;
double g_scrollY = 0.0;

int g_storyStep = 0;
PortraitSlot g_portraitRight;
PortraitSlot g_portraitLeft;
PortraitSlot g_portraitCentre;

int g_glyphMisses = 0;
