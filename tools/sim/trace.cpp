#include "tools/sim/trace.h"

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

// A tiny writer of one JSON object: fields are appended in call order.
class Json {
 public:
  explicit Json(std::string* out) : out_(out) { out_->push_back('{'); }
  void Key(const char* k) {
    if (!first_) out_->push_back(',');
    first_ = false;
    AppendJsonString(out_, k);
    out_->push_back(':');
  }
  void Int(const char* k, long long v) {
    Key(k);
    *out_ += std::to_string(v);
  }
  void Num(const char* k, double v) {
    Key(k);
    AppendJsonNumber(out_, v);
  }
  void Raw(const char* k, const std::string& v) {
    Key(k);
    *out_ += v;
  }
  void Close() { out_->push_back('}'); }

 private:
  std::string* out_;
  bool first_ = true;
};

int IndexOf(const int* table, int count, int handle) {
  if (handle < 0) return -1;
  for (int i = 0; i < count; ++i) {
    if (table[i] == handle) return i;
  }
  return -1;
}

// The live player's fields; null while no player object exists.
std::string PlayerJson() {
  const C_kikuo* p = g_player;
  if (!p) return "null";
  std::string s;
  Json j(&s);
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
  j.Int("onLift", p->platform ? 1 : 0);
  j.Close();
  return s;
}

std::string SoundsJson(const plat::Journal& journal) {
  std::string s = "[";
  bool first = true;
  for (int handle : journal.soundsStarted) {
    const int index = IndexOf(g_se, kSeCount, handle);
    if (index < 0) continue;  // music, or a handle outside the effect table
    if (!first) s += ',';
    first = false;
    s += std::to_string(index);
  }
  return s + "]";
}

std::string MusicJson() {
  const int index = IndexOf(g_music, kMusicCount, g_curMusic);
  const bool playing = g_curMusic >= 0 && plat::IsSoundPlaying(g_curMusic);
  return "[" + std::to_string(index) + "," + (playing ? "true" : "false") + "]";
}

std::string LogJson(const plat::Journal& journal) {
  std::string s = "[";
  for (size_t i = 0; i < journal.logLines.size(); ++i) {
    if (i) s += ',';
    AppendJsonString(&s, plat::Cp932ToUtf8(journal.logLines[i]));
  }
  return s + "]";
}

std::string ObjectsJson() {
  std::string s = "[";
  bool first = true;
  for (const C_obj* o : g_objList) {
    if (!first) s += ',';
    first = false;
    s += '[';
    AppendJsonString(&s, plat::Cp932ToUtf8(o->name));
    s += ',';
    AppendJsonNumber(&s, o->x);
    s += ',';
    AppendJsonNumber(&s, o->y);
    s += ',' + std::to_string(o->lifeState) + ']';
  }
  return s + "]";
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

void AppendJsonNumber(std::string* out, double v) {
  if (!std::isfinite(v)) {
    *out += "null";
    return;
  }
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out->append(buf, ec == std::errc() ? end : buf);
}

std::string TraceLine(int frame, const plat::Journal& journal, bool withObjects) {
  std::string line;
  Json j(&line);
  j.Int("frame", frame);
  j.Int("mainState", g_mainState);
  j.Int("sceneNo", g_sceneNo);
  j.Int("stagePhase", g_stagePhase);
  std::string scroll = "[";
  AppendJsonNumber(&scroll, g_scrollX);
  scroll += ',';
  AppendJsonNumber(&scroll, g_scrollY);
  j.Raw("scroll", scroll + "]");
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
  j.Raw("player", PlayerJson());
  j.Raw("se", SoundsJson(journal));
  j.Raw("music", MusicJson());
  j.Raw("log", LogJson(journal));
  j.Int("glyphMisses", g_glyphMisses);
  if (withObjects) j.Raw("objs", ObjectsJson());
  j.Close();
  return line;
}

}  // namespace sim
