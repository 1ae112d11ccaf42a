// Turns a level-file word and its cell centre into live objects.
#pragma once
#include <string>

// Builds the objects that `name` stands for (compared as a whole, case-sensitive
// string) and inserts each at the front of the list; an unknown name builds nothing.
void CreateObject(const std::string& name, double x, double y);
