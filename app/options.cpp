#include "app/options.h"

Options g_options;

// Placeholders until the options file lands: the defaults, nothing stored.
void LoadOptions() {}
bool SaveOptions() {
  return true;
}
void ApplyOptions() {
  g_lang = g_options.language;
}
int MaxWindowScale() {
  return 1;
}
