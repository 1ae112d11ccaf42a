// English texts, keyed as the Japanese table is.
#include "app/text.h"

const TextEntry kTextEn[] = {
    // messages
    {"msg.save_failed", "Could not save."},
};
const std::size_t kTextEnCount = sizeof kTextEn / sizeof kTextEn[0];
