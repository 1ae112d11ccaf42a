/*
 * Builds the per-frame trace line, one JSON object, by reading the game's globals and the platform
 * journal for the frame straight into a caller's string. AppendTraceLine drives it: the small Json
 * writer emits scalar fields in a fixed order, and for composite fields (scroll, player, sounds,
 * music, log, objects) it writes only the key and lets a helper append the value itself. Numbers
 * go through to_chars, non-finite doubles become null, and CP932 text is converted to UTF-8 only
 * when it holds a byte at or above 0x80. The objects array is written only on request, because it
 * grows with the object list.
 */
#include "tools/sim/trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/assets.h"
#include "app/globals.h"
#include "platform/audio.h"
#include "platform/encoding.h"
#include "player/kikuo.h"
#include "world/obj.h"

namespace sim {
namespace {

// The 24-byte buffer holds any long long, whose longest form is 20 characters with the sign; no
// string is allocated.
void AppendInt(std::string* out, long long v) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out->append(buf, ec == std::errc() ? end : buf);
}

// A tiny writer of one JSON object straight into the line: fields are appended
// in call order, with no string built per field (the trace runs every frame).
class Json {
 public:
  // The opening brace is written at construction, so a Json must be made exactly where the object
  // starts, and Close must be called once after its last field.
  explicit Json(std::string* out) : out_(out) { out_->push_back('{'); }
  // A comma goes before every key but the first. Calling Key alone lets the caller write an array
  // or nested object right after it, as AppendTraceLine does.
  void Key(const char* k) {
    if (!first_) out_->push_back(',');
    first_ = false;
    out_->push_back('"');
    out_->append(k);  // keys are plain words
    out_->append("\":");
  }
  void Int(const char* k, long long v) {
    Key(k);
    AppendInt(out_, v);
  }
  void Num(const char* k, double v) {
    Key(k);
    AppendJsonNumber(out_, v);
  }
  void Close() { out_->push_back('}'); }

 private:
  std::string* out_;
  bool first_ = true;
};

// CP932 text as a JSON string. Object names are plain ASCII words, and the
// conversion costs far more than the rest of an object's entry: skip it for them.
void AppendCp932String(std::string* out, const std::string& cp932) {
  const bool ascii = std::all_of(cp932.begin(), cp932.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  AppendJsonString(out, ascii ? cp932 : plat::Cp932ToUtf8(cp932));
}

// A negative handle returns -1 before the scan, so a table slot holding a negative value never
// matches it.
int IndexOf(const int* table, int count, int handle) {
  if (handle < 0) return -1;
  for (int i = 0; i < count; ++i) {
    if (table[i] == handle) return i;
  }
  return -1;
}

// The live player's fields; null while no player object exists.
void AppendPlayer(std::string* out) {
  const C_kikuo* p = g_player;
  if (!p) {
    out->append("null");
    return;
  }
  Json j(out);
  j.Num("x", p->x);
  j.Num("y", p->y);
  j.Num("vx", p->vx);
  j.Num("vy", p->vy);
  j.Num("dir", p->dir);
  j.Num("speed", p->speed);
  j.Int("lifeState", p->lifeState);
  j.Int("hurtCount", p->hurtCount);
  j.Int("hittable", p->hittable);
  j.Int("crouching", p->crouching);
  j.Int("slideState", p->slideState);
  j.Int("diveState", p->diveState);
  j.Int("wallKickState", p->wallKickState);
  j.Int("leftDash", p->leftDash);
  j.Int("rightDash", p->rightDash);
  j.Int("wading", p->wading);
  // Only whether a lift is being ridden is traced, as 0 or 1, not the lift pointer itself.
  j.Int("onLift", p->platform ? 1 : 0);
  j.Close();
}

void AppendSounds(std::string* out, const plat::Journal& journal) {
  out->push_back('[');
  bool first = true;
  for (int handle : journal.soundsStarted) {
    // Handles become indices in the effect table, so a consumer reads which effect started;
    // started handles are kept in journal order, duplicates included.
    const int index = IndexOf(g_se, kSeCount, handle);
    if (index < 0) continue;  // music, or a handle outside the effect table
    if (!first) out->push_back(',');
    first = false;
    AppendInt(out, index);
  }
  out->push_back(']');
}

void AppendMusic(std::string* out) {
  const int index = IndexOf(g_music, kMusicCount, g_curMusic);
  // When g_curMusic is not in the music table, the index is -1; playing is asked of the platform
  // only for non-negative handles, so g_curMusic = -1 gives [-1,false].
  const bool playing = g_curMusic >= 0 && plat::IsSoundPlaying(g_curMusic);
  out->push_back('[');
  AppendInt(out, index);
  out->append(playing ? ",true]" : ",false]");
}

void AppendLog(std::string* out, const plat::Journal& journal) {
  out->push_back('[');
  for (size_t i = 0; i < journal.logLines.size(); ++i) {
    if (i) out->push_back(',');
    AppendCp932String(out, journal.logLines[i]);
  }
  out->push_back(']');
}

// Each object is a compact array [name,x,y,lifeState] rather than a keyed object, which keeps long
// lists short.
void AppendObjects(std::string* out) {
  out->push_back('[');
  bool first = true;
  for (const C_obj* o : g_objList) {
    if (!first) out->push_back(',');
    first = false;
    out->push_back('[');
    AppendCp932String(out, o->name);
    out->push_back(',');
    AppendJsonNumber(out, o->x);
    out->push_back(',');
    AppendJsonNumber(out, o->y);
    out->push_back(',');
    AppendInt(out, o->lifeState);
    out->push_back(']');
  }
  out->push_back(']');
}

}  // namespace

void AppendJsonString(std::string* out, const std::string& utf8) {
  out->push_back('"');
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        *out += "\\\"";
        break;
      case '\\':
        *out += "\\\\";
        break;
      case '\n':
        *out += "\\n";
        break;
      case '\r':
        *out += "\\r";
        break;
      case '\t':
        *out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          *out += buf;
        } else {
          out->push_back(static_cast<char>(c));
        }
    }
  }
  out->push_back('"');
}

// JSON has no NaN or infinity, so those become null. to_chars gives the shortest form that reads
// back exactly, so 0.5 is written as 0.5.
void AppendJsonNumber(std::string* out, double v) {
  if (!std::isfinite(v)) {
    *out += "null";
    return;
  }
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out->append(buf, ec == std::errc() ? end : buf);
}

// The text is appended, not assigned: a caller that reuses a buffer must clear it before each
// frame.
void AppendTraceLine(std::string* line, int frame, const plat::Journal& journal, bool withObjects) {
  Json j(line);
  j.Int("frame", frame);
  j.Int("mainState", g_mainState);
  j.Int("sceneNo", g_sceneNo);
  j.Int("stagePhase", g_stagePhase);
  // Scroll is written as a two-number array [x,y] after a bare key.
  j.Key("scroll");
  line->push_back('[');
  AppendJsonNumber(line, g_scrollX);
  line->push_back(',');
  AppendJsonNumber(line, g_scrollY);
  line->push_back(']');
  j.Int("life", g_life);
  j.Int("lifeMax", g_lifeMax);
  j.Int("timeUp", g_timeUp);
  j.Int("timeLeft", g_timeLeft);
  j.Int("destroyCount", g_destroyCount);
  j.Int("exitBit", g_exitBit);
  j.Int("bestScore", g_bestScore);
  j.Int("storyStep", g_storyStep);
  j.Num("screenShake", g_screenShake);
  j.Int("objects", static_cast<long long>(g_objList.size()));
  j.Key("player");
  AppendPlayer(line);
  j.Key("se");
  AppendSounds(line, journal);
  j.Key("music");
  AppendMusic(line);
  j.Key("log");
  AppendLog(line, journal);
  j.Int("glyphMisses", g_glyphMisses);
  if (withObjects) {
    j.Key("objs");
    AppendObjects(line);
  }
  j.Close();
}

std::string TraceLine(int frame, const plat::Journal& journal, bool withObjects) {
  std::string line;
  AppendTraceLine(&line, frame, journal, withObjects);
  return line;
}

}  // namespace sim
