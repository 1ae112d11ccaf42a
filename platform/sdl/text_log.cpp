// Default-font text and the on-screen debug log. Rendered strings are kept in a
// small least-recently-used cache so text drawn every frame costs one copy.
#include <SDL_ttf.h>

#include <cstdio>
#include <deque>
#include <list>
#include <unordered_map>

#include "platform/encoding.h"
#include "platform/journal.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace sdl {
namespace {

// Fonts are tried in `fontPaths` order and the first that opens is used; `cacheSize` caps the
// rendered-string cache and `logLines` caps the lines the overlay keeps.
struct TextConfig {
  const char* fontPaths[4];
  int textSize;
  int logSize;
  size_t cacheSize;
  size_t logLines;
  int logX, logY;
  Colour logColour, logShadow;
};
constexpr TextConfig kText = {{"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
                               "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Gothic.ttf",
                               "/usr/share/fonts/opentype/vlgothic/VL-Gothic-Regular.ttf",
                               "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"},
                              16,
                              12,
                              64,
                              8,
                              2,
                              2,
                              0xFFFFFF,
                              0x000000};

struct Rendered {
  std::string key;
  SDL_Texture* texture;
  int w, h;
};

// `index` holds iterators into `lru`; std::list iterators stay valid across splice, so moving an
// entry to the front never stales its index entry.
struct TextState {
  bool ttfUp = false;
  TTF_Font* font = nullptr;     // DrawString
  TTF_Font* logFont = nullptr;  // the debug log
  std::list<Rendered> lru;      // most recent first
  std::unordered_map<std::string, std::list<Rendered>::iterator> index;
  std::deque<std::string> log;  // UTF-8 lines, oldest first
  bool logLineOpen = false;     // the last line has had no "\n" yet
};
TextState g_text;

TTF_Font* OpenFont(int size) {
  for (const char* path : kText.fontPaths) {
    if (TTF_Font* f = TTF_OpenFont(path, size)) return f;
  }
  return nullptr;
}

void ClearCache() {
  for (Rendered& r : g_text.lru) SDL_DestroyTexture(r.texture);
  g_text.lru.clear();
  g_text.index.clear();
}

// The key joins the font (L for the log font, T otherwise), the colour and the text, so one string
// in two colours is two entries. A hit is spliced to the front; a miss renders, evicts the oldest
// when full, and pushes the new entry to the front. Returns null for no font, empty text, no
// renderer or a failed render; the pointer lasts only until a later Render evicts it.
const Rendered* Render(TTF_Font* font, const std::string& utf8, Colour c) {
  if (!font || utf8.empty() || !Ctx().renderer) return nullptr;
  std::string key = (font == g_text.logFont ? "L" : "T") + std::to_string(c) + ":" + utf8;
  auto hit = g_text.index.find(key);
  if (hit != g_text.index.end()) {
    g_text.lru.splice(g_text.lru.begin(), g_text.lru, hit->second);
    return &g_text.lru.front();
  }
  // `c` is 0xRRGGBB: the bits from 16 up are red, from 8 green, the low 8 blue; alpha is always
  // 255.
  const SDL_Color colour{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                         static_cast<Uint8>(c), 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), colour);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(Ctx().renderer, s);
  // The size is read before the surface is freed.
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Evicting before the push keeps at most `cacheSize` entries; the index is erased first, while
  // the back entry's key still exists.
  if (g_text.lru.size() >= kText.cacheSize) {
    g_text.index.erase(g_text.lru.back().key);
    SDL_DestroyTexture(g_text.lru.back().texture);
    g_text.lru.pop_back();
  }
  g_text.lru.push_front(Rendered{key, t, w, h});
  // The key is moved only after the Rendered took its own copy.
  g_text.index[std::move(key)] = g_text.lru.begin();
  return &g_text.lru.front();
}

void Blit(const Rendered* r, int x, int y) {
  if (!r) return;
  const SDL_Rect dst{x, y, r->w, r->h};
  SDL_RenderCopy(Ctx().renderer, r->texture, nullptr, &dst);
}

}  // namespace

// When TTF_Init fails both fonts stay null, so Render returns null and no text is drawn.
void InitText() {
  g_text.ttfUp = TTF_Init() == 0;
  if (!g_text.ttfUp) return;
  g_text.font = OpenFont(kText.textSize);
  g_text.logFont = OpenFont(kText.logSize);
  if (!g_text.font) std::fprintf(stderr, "no default font found; text will not be drawn\n");
}

void ShutdownText() {
  ClearCache();
  if (g_text.font) TTF_CloseFont(g_text.font);
  if (g_text.logFont) TTF_CloseFont(g_text.logFont);
  if (g_text.ttfUp) TTF_Quit();
  // Resetting to defaults lets a later InitText start from nothing.
  g_text = TextState{};
}

// Each line is drawn twice, the shadow one pixel down and right first and the colour over it, so a
// full log of 8 lines uses 16 cache entries.
void DrawLogOverlay() {
  if (!g_text.logFont) return;
  const int step = TTF_FontLineSkip(g_text.logFont);
  int y = kText.logY;
  for (const std::string& line : g_text.log) {
    Blit(Render(g_text.logFont, line, kText.logShadow), kText.logX + 1, y + 1);
    Blit(Render(g_text.logFont, line, kText.logColour), kText.logX, y);
    y += step;
  }
}

}  // namespace sdl

void DrawString(int x, int y, const std::string& text, Colour c) {
  if (!sdl::Ctx().drawing) return;
  sdl::Blit(sdl::Render(sdl::g_text.font, Cp932ToUtf8(text), c), x, y);
}

// The first piece extends an open last line and each newline closes it: with "ab" open, "c\nd"
// gives "abc" and a new open line "d".
void LogPrint(const std::string& text) {
  JournalLog(text);
  const std::string utf8 = Cp932ToUtf8(text);
  std::fputs(utf8.c_str(), stderr);
  auto& t = sdl::g_text;
  size_t start = 0;
  // `<=` lets the piece after a final newline be looked at; being empty, it opens no line.
  while (start <= utf8.size()) {
    const size_t nl = utf8.find('\n', start);
    const std::string piece =
        utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!t.logLineOpen) {
      // An empty piece before a newline, as in "\n" alone, still adds an empty line.
      if (piece.empty() && nl == std::string::npos) break;
      t.log.push_back("");
      t.logLineOpen = true;
    }
    t.log.back() += piece;
    if (nl == std::string::npos) break;
    t.logLineOpen = false;
    start = nl + 1;
  }
  while (t.log.size() > sdl::kText.logLines) t.log.pop_front();
}

}  // namespace plat
