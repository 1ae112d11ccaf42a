// Japanese texts, keyed. Keys are grouped by the screen that shows them.
#include "app/text.h"

const TextEntry kTextJa[] = {
    // messages
    {"msg.save_failed", "ファイル取得に失敗"},
};
const std::size_t kTextJaCount = sizeof kTextJa / sizeof kTextJa[0];
