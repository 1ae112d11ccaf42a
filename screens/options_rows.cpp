// The options page's rows on the desktop. Rows added later go after the ones
// before them, with "Back" last.
#include "screens/options_page.h"

namespace {

const OptionRow kDesktopRows[] = {
    {OptionId::Music, "options.music"},           {OptionId::Effects, "options.effects"},
    {OptionId::Window, "options.window"},         {OptionId::Sync, "options.sync"},
    {OptionId::Warning, "options.warning"},       {OptionId::Language, "options.language"},
    {OptionId::Speed, "options.speed"},           {OptionId::HoldDash, "options.holddash"},
    {OptionId::Fullscreen, "options.fullscreen"}, {OptionId::Leave, "options.leave"},
};

}  // namespace

OptionRows TargetOptionRows() {
  return {kDesktopRows, sizeof kDesktopRows / sizeof kDesktopRows[0]};
}
