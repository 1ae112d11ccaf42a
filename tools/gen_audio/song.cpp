/*
 * Builds a looping song from text patterns and renders it to samples. The pattern methods turn
 * bar-and-beat text into entries in notes_ and drums_; chords, stabs, bass and arp all go through
 * parseChords, which voices each chord symbol as a span of MIDI tones. render synthesises these
 * events into a buffer exactly seconds() long and wraps anything that runs past the end back to
 * the start, so the file loops without a seam. It then adds an echo that wraps the same way and
 * levels the mix. Every pattern call has to come before render, and any malformed token ends the
 * program through fail.
 */
#include "song.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "drums.h"

namespace qmaudio {

namespace {

struct Mix {
  // At 120 bpm, a one-beat note is rendered 0.46 s long.
  static constexpr double kGate = 0.92;      // notes end a little early so repeats articulate
  static constexpr int kEchoPasses = 3;      // laps of the circular echo; plenty to settle
  static constexpr double kClipDrive = 1.4;  // bus saturation on the summed mix
  static constexpr double kPeakDb = -1.5;
  static constexpr double kAccent = 1.0;
  static constexpr double kNormalHit = 0.75;
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "qm-gen-audio: %s\n", what.c_str());
  std::exit(1);
}

// A bar mark is dropped only when it stands alone, so bars take no time.
std::vector<std::string> tokens(std::string_view line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!cur.empty() && cur != "|") out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty() && cur != "|") out.push_back(cur);
  return out;
}

// Pattern strings are single characters; blanks and bar marks are for the reader.
std::string letters(std::string_view pattern) {
  std::string out;
  for (char c : pattern)
    if (c != ' ' && c != '|' && c != '\n') out.push_back(c);
  return out;
}

std::vector<int> chordIntervals(const std::string& quality) {
  struct Q {
    const char* name;
    std::vector<int> steps;
  };
  static const std::vector<Q> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},   {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},   {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},
      {"aug", {0, 4, 8}},       {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
      {"add9", {0, 4, 7, 14}},  {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 7, 10, 14}},
      {"7sus4", {0, 5, 7, 10}},
  };
  // The suffix must match a name exactly; "" is the plain major triad. Intervals of 12 or more, as
  // in add9, are folded into one octave later by parseChords.
  for (const Q& q : kQualities)
    if (quality == q.name) return q.steps;
  fail("unknown chord quality '" + quality + "'");
}

// Adds src into the loop from sample `at` on, wrapping at the loop's end.
void addAround(Buffer& loop, const Buffer& src, size_t at, float gain) {
  // at must be below loop.size(); a source longer than the loop wraps around it more than once.
  size_t pos = at;
  for (size_t i = 0; i < src.size();) {
    const size_t run = std::min(src.size() - i, loop.size() - pos);
    for (size_t k = 0; k < run; ++k) loop[pos + k] += src[i + k] * gain;
    i += run;
    pos = 0;
  }
}

}  // namespace

// The root is shifted and always respelled with a sharp, the quality suffix is kept, "-" and "."
// pass through, and bar marks are dropped. "Bb7" shifted by +2 becomes "C7", and the double modulo
// turns "C" shifted by -1 into "B".
std::string transposeChords(std::string_view symbols, int semitones) {
  static const char* const kSharpNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                              "F#", "G",  "G#", "A",  "A#", "B"};
  std::string out;
  for (const std::string& tok : tokens(symbols)) {
    if (!out.empty()) out.push_back(' ');
    if (tok == "-" || tok == ".") {
      out += tok;
      continue;
    }
    // A second character of # or b belongs to the root, so "Bbmaj7" splits into "Bb" and "maj7".
    const size_t rootLen = tok.size() > 1 && (tok[1] == '#' || tok[1] == 'b') ? 2 : 1;
    const int midi = parseNote(tok.substr(0, rootLen) + "4");
    if (midi < 0) fail("bad chord '" + tok + "'");
    out += kSharpNames[((midi + semitones) % 12 + 12) % 12];
    out += tok.substr(rootLen);
  }
  return out;
}

Song::Song(double bpm, int beatsPerBar, int bars)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

double Song::seconds() const {
  return bars_ * beatsPerBar_ * 60.0 / bpm_;
}

void Song::notes(const Instrument& ins, double bar, double stepBeats, std::string_view line,
                 double gain, int transpose) {
  double beat = bar * beatsPerBar_;
  for (const std::string& tok : tokens(line)) {
    if (tok == "-") {
      // A "-" at the start of a line lengthens whatever note was added last, even one from an
      // earlier call.
      if (!notes_.empty()) notes_.back().beats += stepBeats;
    } else if (tok != ".") {
      const int midi = parseNote(tok);
      if (midi < 0) fail("bad note '" + tok + "'");
      notes_.push_back({ins, beat, stepBeats, static_cast<double>(midi + transpose), gain});
    }
    beat += stepBeats;
  }
}

std::vector<Song::ChordSpan> Song::parseChords(double bar, double stepBeats,
                                               std::string_view symbols, int octave) const {
  std::vector<ChordSpan> spans;
  double beat = bar * beatsPerBar_;
  // For octave 4, low is 55, so every chord tone lands in 55..66; the span's root is not folded
  // and stays at 60 plus the pitch class.
  const int low = (octave + 1) * 12 - 5;  // voicings sit from G below C(octave) upward
  for (const std::string& tok : tokens(symbols)) {
    if (tok == "-") {
      if (!spans.empty()) spans.back().beats += stepBeats;
    } else if (tok != ".") {
      const int pc = parseNote(
          tok.substr(0, tok.size() > 1 && (tok[1] == '#' || tok[1] == 'b') ? 2 : 1) + "4");
      if (pc < 0) fail("bad chord '" + tok + "'");
      const size_t rootLen = tok.size() > 1 && (tok[1] == '#' || tok[1] == 'b') ? 2 : 1;
      ChordSpan span{beat, stepBeats, {}, (octave + 1) * 12 + (pc % 12)};
      for (int step : chordIntervals(tok.substr(rootLen))) {
        int note = span.root + step;
        while (note >= low + 12) note -= 12;
        while (note < low) note += 12;
        span.tones.push_back(note);
      }
      // For Am at octave 4, the root is 69 and the tones 69, 72, 76 fold to 57, 60 and 64.
      std::sort(span.tones.begin(), span.tones.end());
      spans.push_back(span);
    }
    beat += stepBeats;
  }
  return spans;
}

const Song::ChordSpan* Song::chordAt(const std::vector<ChordSpan>& spans, double beat) const {
  for (const ChordSpan& s : spans)
    if (beat >= s.beat - 1e-9 && beat < s.beat + s.beats - 1e-9) return &s;
  return nullptr;
}

void Song::chords(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
                  int octave, double gain) {
  for (const ChordSpan& s : parseChords(bar, stepBeats, symbols, octave))
    for (int t : s.tones) notes_.push_back({ins, s.beat, s.beats, static_cast<double>(t), gain});
}

void Song::stabs(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
                 std::string_view rhythm, double rhythmBeats, int octave, double gain) {
  const std::vector<ChordSpan> spans = parseChords(bar, stepBeats, symbols, octave);
  const std::string r = letters(rhythm);
  if (spans.empty() || r.empty()) return;
  const double end = spans.back().beat + spans.back().beats;
  size_t i = 0;
  // The rhythm cycles over the whole chord line. An "x" sounds every tone of the chord under that
  // beat, and the "-" steps after it lengthen the stab up to the line's end. With ". x" at half a
  // beat per step, a stab falls on every off-beat.
  for (double beat = spans.front().beat; beat < end - 1e-9; beat += rhythmBeats, ++i) {
    if (r[i % r.size()] != 'x') continue;
    double len = rhythmBeats;
    for (size_t j = i + 1; r[j % r.size()] == '-' && beat + len < end - 1e-9; ++j)
      len += rhythmBeats;
    if (const ChordSpan* s = chordAt(spans, beat))
      for (int t : s->tones) notes_.push_back({ins, beat, len, static_cast<double>(t), gain});
  }
}

template <typename Place>
void Song::walkPattern(double bar, double stepBeats, std::string_view symbols,
                       std::string_view pattern, double patternBeats, int octave, Place place) {
  const std::vector<ChordSpan> spans = parseChords(bar, stepBeats, symbols, octave);
  const std::string p = letters(pattern);
  if (spans.empty() || p.empty()) return;
  const double end = spans.back().beat + spans.back().beats;
  size_t i = 0;
  // A "-" lengthens the last note in notes_, and steps with no chord under them are skipped.
  for (double beat = spans.front().beat; beat < end - 1e-9; beat += patternBeats, ++i) {
    const char c = p[i % p.size()];
    const ChordSpan* s = chordAt(spans, beat);
    if (c == '-' && !notes_.empty()) notes_.back().beats += patternBeats;
    if (c == '-' || !s) continue;
    place(c, *s, beat);
  }
}

void Song::bass(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
                std::string_view pattern, double patternBeats, int octave, double gain) {
  walkPattern(
      bar, stepBeats, symbols, pattern, patternBeats, octave,
      [&](char c, const ChordSpan& s, double beat) {
        if (c == '.') return;
        std::vector<int> steps;
        // Reducing the tones to semitones above the root makes "3" and "7" take the chord's own
        // second and fourth intervals, with 4 and 10 as fallbacks for chords with too few tones;
        // "5" is always 7 semitones.
        for (int t : s.tones) steps.push_back(((t - s.root) % 12 + 12) % 12);
        std::sort(steps.begin(), steps.end());
        int offset = 0;
        switch (c) {
          case 'R':
            offset = 0;
            break;
          case '3':
            offset = steps.size() > 1 ? steps[1] : 4;
            break;
          case '5':
            offset = 7;
            break;
          case '7':
            offset = steps.size() > 3 ? steps[3] : 10;
            break;
          case '8':
            offset = 12;
            break;
          default:
            fail(std::string("bad bass step '") + c + "'");
        }
        // Bass notes sit on the unfolded root, so at octave 2 an A chord's root is 45.
        notes_.push_back({ins, beat, patternBeats, static_cast<double>(s.root + offset), gain});
      });
}

void Song::arp(const Instrument& ins, double bar, double stepBeats, std::string_view symbols,
               std::string_view pattern, double patternBeats, int octave, double gain) {
  walkPattern(bar, stepBeats, symbols, pattern, patternBeats, octave,
              [&](char c, const ChordSpan& s, double beat) {
                if (c < '0' || c > '9') return;
                const size_t k = static_cast<size_t>(c - '0');
                // A digit past the tone count climbs an octave: on a triad, 3 gives the lowest
                // tone plus 12 and 4 the middle tone plus 12.
                const int note =
                    s.tones[k % s.tones.size()] + 12 * static_cast<int>(k / s.tones.size());
                notes_.push_back({ins, beat, patternBeats, static_cast<double>(note), gain});
              });
}

void Song::drums(double bar, double stepBeats, std::string_view line, int times, double gain) {
  const std::string l = letters(line);
  double beat = bar * beatsPerBar_;
  for (int rep = 0; rep < times; ++rep) {
    for (char c : l) {
      // Capital K, S and H become accented hits at kAccent times gain, while other hits get
      // kNormalHit; other capitals go to isDrum unchanged.
      const char lower = (c == 'K' || c == 'S' || c == 'H') ? static_cast<char>(c - 'A' + 'a') : c;
      if (isDrum(lower))
        drums_.push_back({lower, beat, gain * (lower != c ? Mix::kAccent : Mix::kNormalHit)});
      else if (c != '.')
        fail(std::string("bad drum letter '") + c + "'");
      beat += stepBeats;
    }
  }
}

// Another call replaces these settings, and a level of 0 or less turns the echo off in render.
void Song::echo(double beats, double feedback, double level) {
  echoBeats_ = beats;
  echoFeedback_ = feedback;
  echoLevel_ = level;
}

Buffer Song::render(int sampleRate) const {
  const double secPerBeat = 60.0 / bpm_;
  const double totalBeats = bars_ * beatsPerBar_;
  const size_t loop = static_cast<size_t>(std::llround(seconds() * sampleRate));
  Buffer dry(loop, 0.0f), send(loop, 0.0f);
  // Beats are reduced modulo the song length, so events past the end or below zero wrap: with 32
  // beats, beat 34 lands on beat 2. The final % loop catches rounding up to the loop length.
  auto startOf = [&](double beat) {
    const double b = std::fmod(std::fmod(beat, totalBeats) + totalBeats, totalBeats);
    return static_cast<size_t>(std::llround(b * secPerBeat * sampleRate)) % loop;
  };
  // Songs repeat themselves, so each distinct note is synthesised once:
  // the same instrument, pitch, length and velocity give the same samples.
  std::vector<const Instrument*> sounds;
  std::map<std::tuple<size_t, double, double, double>, Buffer> rendered;
  for (const NoteEvent& e : notes_) {
    size_t sound = 0;
    while (sound < sounds.size() && !(*sounds[sound] == e.ins)) ++sound;
    if (sound == sounds.size()) sounds.push_back(&e.ins);
    // Instruments are matched with operator== and numbered by first use, and the cache key pairs
    // that number with pitch, length and velocity.
    auto [it, fresh] = rendered.try_emplace(std::make_tuple(sound, e.midi, e.beats, e.velocity));
    if (fresh)
      it->second =
          renderNote(e.ins, e.midi, e.beats * secPerBeat * Mix::kGate, e.velocity, sampleRate);
    const size_t at = startOf(e.beat);
    addAround(dry, it->second, at, 1.0f);
    addAround(send, it->second, at, static_cast<float>(e.ins.echoSend));
  }
  uint32_t seed = 1;
  // Each drum hit is rendered afresh with the next seed; drums are not cached.
  for (const DrumEvent& d : drums_)
    addAround(dry, renderDrum(d.letter, d.velocity, sampleRate, seed++), startOf(d.beat), 1.0f);
  if (echoLevel_ > 0.0) {
    // The echo line runs around the loop a few times so its state at the
    // start equals its state at the end: the repeats wrap with the music.
    const size_t delay =
        static_cast<size_t>(std::llround(echoBeats_ * secPerBeat * sampleRate)) % loop;
    // 0.75 beats at 152 bpm is about 0.296 s of delay.
    Buffer line(loop, 0.0f);
    // Each sample reads the line one delay back; on the first pass the wrap-around reads zeros,
    // and later passes read the previous lap's values.
    for (int pass = 0; pass < Mix::kEchoPasses; ++pass)
      for (size_t n = 0; n < loop; ++n)
        line[n] = send[n] + static_cast<float>(echoFeedback_) * line[(n + loop - delay) % loop];
    // Tapping the line one delay further puts the first repeat of a note one delay after the note.
    for (size_t n = 0; n < loop; ++n)
      dry[n] += static_cast<float>(echoLevel_) * line[(n + loop - delay) % loop];
  }
  double mean = 0.0;
  for (float s : dry) mean += s;
  mean /= static_cast<double>(loop);
  for (float& s : dry) s -= static_cast<float>(mean);
  // Full scale first makes kClipDrive saturate the same amount whatever the raw mix level; the
  // result is then set to -1.5 dBFS.
  normalizePeak(dry, 0.0);
  softClip(dry, static_cast<float>(Mix::kClipDrive));
  normalizePeak(dry, Mix::kPeakDb);
  return dry;
}

}  // namespace qmaudio
