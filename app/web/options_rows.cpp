// The options page's rows in the browser: the page, not a window, sets the
// picture's size, so the window-size row is the choice between filling the
// window and whole multiples only; display sync means nothing where the browser
// paces the pictures, so it has no row. The desktop's rows are
// screens/options_rows.cpp; this file takes its place in the browser.
#include "screens/options_page.h"

namespace {

const OptionRow kBrowserRows[] = {
    {OptionId::Music, "options.music"},       {OptionId::Effects, "options.effects"},
    {OptionId::Scaling, "options.scaling"},   {OptionId::Warning, "options.warning"},
    {OptionId::Language, "options.language"}, {OptionId::Speed, "options.speed"},
    {OptionId::HoldDash, "options.holddash"}, {OptionId::Fullscreen, "options.fullscreen"},
    {OptionId::Leave, "options.leave"},
};

}  // namespace

OptionRows TargetOptionRows() {
  return {kBrowserRows, sizeof kBrowserRows / sizeof kBrowserRows[0]};
}
