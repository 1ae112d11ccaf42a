/*
 * Scores the finished stage and shows the result, row by row. compute reads the stage globals
 * once: the door's exit bit, the time left, life and destroyed count. It builds each display row
 * as CP932 text, adds up totalScore and saves a strictly higher best. update runs a state machine
 * held in resultState (compute, pause, reveal rows, total, wait, menu). It raises linesShown, and
 * draw shows every row below that count. In state 5, resultTick holds the highlighted choice.
 * Confirming fades to the stage or the title, and menuDone stops any further answer.
 */
#include "screens/result.h"

#include <vector>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/run_assists.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/fades.h"
#include "screens/title.h"
#include "screens/ui.h"
#include "story/glyph_font.h"

namespace {

// Tuning for the whole screen. The effect numbers index the game's sound table.
struct ResultTable {
  double x = 256.0, y = 192.0;
  int updateOrder = 10;
  int defaultItemCell = 36;
  int pauseFrames = 10;  // state 1 leaves when the tick exceeds this
  int lineFrames = 30;
  int totalFrames = 60;
  int revealSe = 2;  // ttaih.wav
  int cheerSe = 40;  // SE_Kansei.wav
  int seVolume = 200;
  int lifePoints = 10, destroyPoints = 100, noDamagePoints = 300;
  int destroyerCount = 25, destroyerPoints = 2000;
  int doubleTimePoints = 1000, tripleTimePoints = 3000;
  int stageScene = 1, titleScene = 0;
  double textLeft = 64.0, textSize = 12.0;
  // The assists' line: small, centred just under the total, narrowed to fit the paper.
  double assistsX = 256.0, assistsTop = 341.0, assistsSize = 10.0, assistsWidth = 380.0;
  // "Play again?" in a strip under the total and the assists' line, so every row
  // stays in view: the question at the left, the two choices side by side.
  int stripLeft = 32, stripTop = 357, stripRight = 480, stripBottom = 383;
  double questionLeft = 48.0, choiceSize = 11.0;
  double choiceX[2] = {312.0, 420.0};
};
constexpr ResultTable kResult;

// Display rows: first bonus row 6, the total is row 10, and 11 means all shown.
enum Row { kBonusHeading = 6, kNoDamageRow = 7, kDestroyerRow = 8, kTimeRow = 9, kTotalRow = 10 };

// Columns of the figures: a bonus row's points, and the total.
constexpr int kBonusColumn = 13, kTotalColumn = 11;

// Every text of the screen in one language, converted to the game's encoding.
struct Texts {
  std::string space, times, equals, lifeTimes, destroyTimes, noDamage, destroyer, tripleTime,
      doubleTime, total, points;
  std::string levels[4];
  std::string labels[4];  // clear, life, destruction, bonus headings
  std::string digits[10];
};
// Builds one language's strings. sj converts a literal from UTF-8, and tx looks up a text key
// first.
Texts MakeTexts(Lang lang) {
  auto sj = [](const char* s) { return plat::Utf8ToCp932(s); };
  auto tx = [lang](const char* key) { return plat::Utf8ToCp932(TextUtf8(key, lang)); };
  Texts x;
  x.space = sj("　");
  x.times = sj("×");
  x.equals = sj("＝　　　　　");
  x.lifeTimes = sj("×１０＝　　　　　");
  x.destroyTimes = sj("×１００＝　　　　　");
  x.noDamage = tx("result.no_damage");
  x.destroyer = tx("result.destroyer");
  x.tripleTime = tx("result.time_triple");
  x.doubleTime = tx("result.time_double");
  x.total = tx("result.total");
  x.points = tx("result.points");
  const char* levels[] = {"result.level1", "result.level2", "result.level3", "result.level4"};
  const char* labels[] = {"result.clear", "result.life", "result.destroy", "result.bonus"};
  const char* digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int i = 0; i < 4; ++i) x.levels[i] = tx(levels[i]);
  for (int i = 0; i < 4; ++i) x.labels[i] = tx(labels[i]);
  for (int i = 0; i < 10; ++i) x.digits[i] = sj(digits[i]);
  return x;
}
const Texts& T() {
  // Both languages are built on the first call and kept in a function-local static. Any language
  // other than Japanese gets the English set.
  static const Texts t[2] = {MakeTexts(Lang::Ja), MakeTexts(Lang::En)};
  return t[g_lang == Lang::Ja ? 0 : 1];
}

// The no-damage label names the door: exit bits 1, 2, 4, 8 are levels 1 to 4.
std::string LevelLabel(int exitBit) {
  // Only a single set bit names a level: 4 gives i = 2 and so levels[2]. Values such as 0 or 3
  // match nothing.
  for (int i = 0; i < 4; ++i)
    if (exitBit == 1 << i) return T().levels[i];
  return std::string();
}

}  // namespace

// Digits are collected units first, then emitted in reverse. For example, 42 at width 4 gives two
// full-width spaces, then "４２".
std::string formatNumber(int value, int width) {
  std::vector<int> digits;
  // Negative values show as zero. The do-while makes 0 still produce one digit.
  unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    digits.push_back(static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  std::string out;
  for (int pad = width - static_cast<int>(digits.size()); pad > 0; --pad) out += T().space;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) out += T().digits[*it];
  return out;
}

// The result is UTF-8. Slowest speed 75 with hold-to-dash gives the heading, the speed text with
// "75%", the joining word, then the dash text.
std::string AssistsLine(const RunAssists& a) {
  if (!a.any()) return std::string();
  std::string line = TextUtf8("result.assists");
  if (a.slowestSpeed < kGameSpeedFull)
    line += TextUtf8("result.assist_speed") + std::to_string(a.slowestSpeed) + "%";
  if (a.holdToDash) {
    if (a.slowestSpeed < kGameSpeedFull) line += TextUtf8("result.assist_and");
    line += TextUtf8("result.assist_dash");
  }
  return line;
}

C_result::C_result() {
  x = kResult.x;
  y = kResult.y;
  updateOrder = kResult.updateOrder;
  drawOrder = 0;
  name = "result";
}

// Decides whether the bonus heading (row 6) is drawn and whether the reveal passes over the bonus
// rows.
bool C_result::hasBonus() const {
  return !noDamageLine.empty() || !destroyerLine.empty() || !timeLine.empty();
}

void C_result::compute() {
  const int e = g_exitBit, t = g_timeLeft, l = g_life, d = g_destroyCount;
  const Texts& tx = T();
  totalScore = 0;
  // The clear row is time × exit bit. t = 123 and e = 2 add 246.
  clearLine = tx.space + formatNumber(t, 3) + tx.times + formatNumber(e, 2) + tx.equals +
              formatNumber(e * t, 4);
  totalScore += e * t;
  lifeLine = tx.space + formatNumber(l, 3) + tx.lifeTimes + formatNumber(l * kResult.lifePoints, 4);
  totalScore += l * kResult.lifePoints;
  destroyLine =
      tx.space + formatNumber(d, 2) + tx.destroyTimes + formatNumber(d * kResult.destroyPoints, 4);
  totalScore += d * kResult.destroyPoints;
  // The no-damage bonus needs life at its maximum. It is worth the exit bit × 300, so bit 4 gives
  // 1200.
  if (l == g_lifeMax) {
    // Without a single door (never in play) the figures stand three columns on.
    const std::string level = LevelLabel(e);
    noDamageLine = padToColumn(tx.noDamage + level,
                               level.empty() ? glyphColumns(tx.noDamage) + 3 : kBonusColumn) +
                   formatNumber(e * kResult.noDamagePoints, 4);
    totalScore += e * kResult.noDamagePoints;
  }
  if (d >= kResult.destroyerCount) {
    destroyerLine =
        padToColumn(tx.destroyer, kBonusColumn) + formatNumber(kResult.destroyerPoints, 4);
    totalScore += kResult.destroyerPoints;
  }
  // t = 455 has matching units and tens, so it earns the double bonus (1000). t = 555 also matches
  // hundreds, so it earns the triple (3000). t = 5 earns nothing, because its tens digit is 0.
  const int units = t % 10, tens = t / 10 % 10, hundreds = t / 100 % 10;
  if (t > 0 && units == tens) {
    timeLine =
        hundreds == units
            ? padToColumn(tx.tripleTime, kBonusColumn) + formatNumber(kResult.tripleTimePoints, 4)
            : padToColumn(tx.doubleTime, kBonusColumn) + formatNumber(kResult.doubleTimePoints, 4);
    totalScore += hundreds == units ? kResult.tripleTimePoints : kResult.doubleTimePoints;
  }
  totalLine = padToColumn(tx.total, kTotalColumn) + formatNumber(totalScore, 6) + tx.points;
  // Converted to the sprite font's full-width forms, as draw expects.
  assistsLine = ui::GlyphText(AssistsLine(AssistsOfTheRun()));
  resultTick = 0;
  // A tie is not a record: no cheer, and the file is left alone.
  if (totalScore > g_bestScore) {
    g_bestScore = totalScore;
    newRecord = 1;
    WriteBestScore(totalScore);
  } else {
    newRecord = 0;
  }
  // State 1 starts the pause. Because the states fall through, the pause begins counting in this
  // same update.
  resultState = 1;
}

// Each choice spans the 104-pixel bar centred on its x, half-open. Choice 0 covers 260 up to 364.
int C_result::choiceAt(int mx, int my) const {
  if (my < kResult.stripTop || my >= kResult.stripBottom) return -1;
  for (int c = 0; c < 2; ++c) {
    if (mx >= kResult.choiceX[c] - ui::kChoiceBarW / 2 &&
        mx < kResult.choiceX[c] + ui::kChoiceBarW / 2)
      return c;
  }
  return -1;
}

void C_result::update() {
  pic = g_itemPics[kResult.defaultItemCell];
  int mx = 0, my = 0, hx = 0, hy = 0;
  // Both latches are read every frame, even outside the menu. They keep tracking the button and
  // pointer, so an earlier press or move is not taken later as a fresh one.
  const bool clicked = click_.Fresh(&mx, &my);
  const bool hovered = hover_.Moved(&hx, &hy);
  // The states fall through: one entered here is already served in this update.
  if (resultState == 0) compute();
  // The tick must exceed 10, so the pause lasts 11 updates.
  if (resultState == 1 && ++resultTick > kResult.pauseFrames) {
    resultTick = 0;
    resultState = 2;
  }
  // One row every 30 frames, each with the reveal sound.
  if (resultState == 2 && ++resultTick >= kResult.lineFrames) {
    PlaySe(kResult.seVolume, kResult.revealSe);
    // The skips run in ascending order, so several empty rows pass in one step. With only a time
    // bonus, 7 goes to 8, then 9, and stops there.
    ++linesShown;
    // Empty bonus rows are passed over (heading included when there is no bonus).
    if (linesShown == kBonusHeading && !hasBonus()) linesShown = kTotalRow;
    if (linesShown == kNoDamageRow && noDamageLine.empty()) linesShown = kDestroyerRow;
    if (linesShown == kDestroyerRow && destroyerLine.empty()) linesShown = kTimeRow;
    if (linesShown == kTimeRow && timeLine.empty()) linesShown = kTotalRow;
    resultTick = 0;
    // At row 10 the total waits its own 60 frames in state 3.
    if (linesShown == kTotalRow) resultState = 3;
  }
  if (resultState == 3 && ++resultTick >= kResult.totalFrames) {
    PlaySe(kResult.seVolume, kResult.revealSe);
    // 11 means every row, the total included, is shown.
    linesShown = kTotalRow + 1;
    // newRecord is set only by a strictly higher total in compute.
    if (newRecord == 1) PlaySe(kResult.seVolume, kResult.cheerSe);
    resultState = 4;
  }
  if (resultState == 4) {
    if (!ui::Confirm()) return;
    ui::PlayMenuSound(ui::MenuSound::Confirm);
    resultTick = 0;
    resultState = 5;
    return;  // the press that opens the menu does not also answer it
  }
  if (resultState == 5) {
    // Once answered, the menu ignores input while the fade runs.
    if (menuDone != 0) return;
    const int before = resultTick;
    // The keys only toggle between the two choices. resultTick enters state 5 at 0, so "play
    // again" starts highlighted.
    if ((ui::Up() || ui::Left()) && resultTick == 1) resultTick = 0;
    if ((ui::Down() || ui::Right()) && resultTick == 0) resultTick = 1;
    const int under = hovered ? choiceAt(hx, hy) : -1;
    // A moving pointer overrides the keys, and a click overrides both. A clicked choice skips the
    // move sound, since only the confirm sound plays.
    if (under >= 0) resultTick = under;
    const int clickedChoice = clicked ? choiceAt(mx, my) : -1;
    if (clickedChoice >= 0)
      resultTick = clickedChoice;
    else
      resultTick = ui::MovedTo(before, resultTick);
    if (ui::Confirm() || clickedChoice >= 0) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      StopMusic();
      // Choice 0 reloads the stage scene, and choice 1 goes to the title. The music stops before
      // the fade.
      AddFront(new C_feedout(resultTick == 0 ? kResult.stageScene : kResult.titleScene, 0));
      menuDone = 1;
    }
  }
}

void C_result::draw() {
  struct Line {
    const std::string* text;
    double top;
  };
  const Texts& tx = T();
  // Row r is drawn once more than r rows are shown.
  const Line lines[] = {{&tx.labels[0], 88},  {&clearLine, 111},    {&tx.labels[1], 134},
                        {&lifeLine, 157},     {&tx.labels[2], 180}, {&destroyLine, 203},
                        {&tx.labels[3], 226}, {&noDamageLine, 249}, {&destroyerLine, 272},
                        {&timeLine, 295},     {&totalLine, 322}};
  for (int r = 0; r <= kTotalRow; ++r) {
    if (linesShown <= r) break;
    // The heading is skipped without a bonus, though linesShown has passed it.
    if (r == kBonusHeading && !hasBonus()) continue;
    drawGlyphText(*lines[r].text, 1, kResult.textLeft, lines[r].top, kResult.textSize);
    // Empty bonus rows leave no layout box. The box height is 1.4 × the size.
    if (ui::RecordingLayout() && !lines[r].text->empty()) {
      ui::NoteLayout(ui::LayoutBox::Kind::Text,
                     {kResult.textLeft, lines[r].top,
                      kResult.textLeft + glyphTextWidth(*lines[r].text, kResult.textSize),
                      lines[r].top + 1.4 * kResult.textSize},
                     plat::Cp932ToUtf8(*lines[r].text));
    }
  }
  // Shown with the total: the score stands as usual, the line only says how it was played.
  if (linesShown > kTotalRow && !assistsLine.empty()) {
    const double width = ui::LabelWidth(assistsLine, kResult.assistsSize);
    // An overlong line is scaled to fit. A width of 475 at size 10 draws at 10 × 380 / 475 = 8.
    const double size = width > kResult.assistsWidth
                            ? kResult.assistsSize * kResult.assistsWidth / width
                            : kResult.assistsSize;
    ui::LabelCentred(assistsLine, kResult.assistsX, kResult.assistsTop, size);
  }
  // The play-again strip exists only in state 5.
  if (resultState != 5) return;
  ui::Panel(kResult.stripLeft, kResult.stripTop, kResult.stripRight, kResult.stripBottom);
  // mid = (357 + 383) / 2 = 370, so the question's top is 370 − 8.4 = 361.6.
  const double mid = (kResult.stripTop + kResult.stripBottom) / 2.0;
  ui::Label(Text("again.question"), kResult.questionLeft, mid - 0.7 * kResult.textSize);
  const char* choices[2] = {"again.yes", "again.title"};
  for (int c = 0; c < 2; ++c) {
    // The bar is drawn first so the label stands over it. The label is centred on the same x.
    if (c == resultTick) ui::ChoiceBar(kResult.choiceX[c], mid);
    const std::string& label = Text(choices[c]);
    const double left = kResult.choiceX[c] - ui::LabelWidth(label, kResult.choiceSize) / 2;
    ui::MenuLabel(label, left, mid, c == resultTick, kResult.choiceSize);
  }
}
