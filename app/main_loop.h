// The scene switch and the three passes of a running scene.
#pragma once

class C_map;
class C_haikei;

void LoadScene();
void UnloadScene();
void UpdateAll();
void DrawAll();
void RetireObjects();

// Inserts a freshly built object at the front of the list (the usual place) or
// at the back (death objects and the key-configuration screen's closing fade).
void AddFront(class C_obj* obj);
void AddBack(class C_obj* obj);
