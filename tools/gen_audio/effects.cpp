// Recipes for every sound effect. Each entry is the file name and its layers;
// tone(wave, from Hz, to Hz, seconds) glides, noise(rate, rate, seconds) hisses
// (low rates rumble), .notes() plays a short tune. Levels are matched later.
#include "effects.h"

namespace qmaudio {

namespace {

// Short names so that each recipe fits on the table's lines.
constexpr Wave Sin = Wave::Sine;
constexpr Wave Tri = Wave::Triangle;
constexpr Wave Sq = Wave::Square;
constexpr Wave Saw = Wave::Saw;
// Passed to noise() as both rates, it gives the steady full hiss used in most hits and in click().
// Recipes that want a rumble pass lower rates instead, as in noise(260, 60, 0.8).
constexpr double White = 44100.0;

// A layer that plays the tokens given to .notes() rather than one glide.
Layer tune(Wave wave) {
  // The 1 Hz, zero-length glide is only a base. The tokens given to .notes() supply what the layer
  // plays.
  return tone(wave, 1, 1, 0);
}
// A soft body thump under impacts.
Layer thud(double from, double to, double dur) {
  // A sine glide with a fast decay. Callers often chain another .decay() or a .vol() onto it, as
  // in the 0.7-second, decay(4) body under zisinm.wav.
  return tone(Sin, from, to, dur).env(0.001, 0.03).decay(9);
}
// A sharp broadband click at the start of hits.
Layer click(double dur) {
  // The hp(1500) keeps only the upper part of the hiss, and decay(60) makes it die within a few
  // milliseconds, so it marks the onset without adding body.
  return noise(White, White, dur).env(0.0005, 0.01).hp(1500).decay(60);
}
// Short tune on a pulse wave, for jingles.
Layer jingle(const char* tokens, double step, double duty = 0.25) {
  // The duty defaults to 0.25. Menu sounds such as erab.wav and tomar.wav pass 0.5 for a squarer
  // tone.
  return tune(Sq).pulse(duty).notes(tokens, step).env(0.003, 0.02).lp(5000);
}
// Takes the same tokens and step as jingle, on a frequency-modulated sine with a decay. It leads
// SE_nazotoki.wav and kettei.wav.
Layer bellTune(const char* tokens, double step) {
  return tune(Sin).fm(3.5, 2.5).notes(tokens, step).env(0.002, 0.04).decay(6);
}
// Sparrow chirp: quick upward sine flicks.
Layer chirp(double from, double to, int n, double gap) {
  // n and gap go to rep(). The third sparrow recipe layers a single flick with a three-flick one
  // started 0.12 s later.
  return tone(Sin, from, to, 0.05).env(0.004, 0.02).rep(n, gap).vol(0.8);
}

// Called only by effectTable, once per process.
std::vector<Effect> buildTable() {
  // Each entry's layers are summed into one effect, and at() delays a layer. In sens.wav the thud
  // and click start at 0.12 s, under 0.18 s of noise. SE_Kansei.wav calls rng() with 7 and with 13
  // on its second and third noise layers, so those three layers do not share one setting. The cue
  // layers of SE_箱破壊.wav are three clicks at 0.05, 0.11 and 0.19 s.
  return {
      {"janp.wav", {tone(Sq, 260, 760, 0.16).pulse(0.25).env(0.002, 0.05).lp(5000)}},
      {"zisinm.wav",
       {thud(90, 32, 0.7).decay(4), noise(260, 60, 0.8).lp(700, 200).decay(4).vol(0.7),
        click(0.03).vol(0.5)}},
      {"ttaih.wav",
       {tone(Sq, 1046, 1046, 0.09).pulse(0.5).env(0.001, 0.04).lp(4000).vol(0.5),
        thud(220, 110, 0.12).vol(0.8)}},
      {"SE_nazotoki.wav",
       {bellTune("C6 E6 G6 C7 - - -", 0.07), jingle(". . . . G6 - -", 0.07).vol(0.3)}},
      {"SE_ピストル.wav",
       {noise(White, White, 0.4).env(0.0005, 0.1).lp(9000, 400).decay(14), thud(180, 45, 0.25),
        click(0.02)}},
      {"nbaku.wav",
       {noise(4000, 150, 0.9).env(0.001, 0.3).lp(6000, 300).decay(4), thud(110, 30, 0.8).decay(5),
        click(0.03)}},
      {"hanm.wav",
       {tone(Sin, 320, 318, 0.6).fm(3.47, 5).decay(10).env(0.0005, 0.1), click(0.02),
        thud(150, 80, 0.15).vol(0.6)}},
      {"sens.wav",
       {noise(White, White, 0.18).env(0.03, 0.06).lp(1500, 5000, 1.5).vol(0.6),
        thud(160, 50, 0.2).at(0.12), click(0.02).at(0.12)}},
      {"zsub.wav", {noise(White, White, 0.28).env(0.06, 0.12).lp(700, 4500, 2.5)}},
      {"znag.wav", {noise(White, White, 0.32).env(0.03, 0.15).lp(4000, 500, 3.0)}},
      {"bnke.wav",
       {tone(Sin, 620, 330, 0.12).decay(25).env(0.0005, 0.03),
        tone(Tri, 1240, 900, 0.05).vol(0.3)}},
      {"SE_ホムーラン.wav",
       {click(0.04), tone(Sin, 2200, 2100, 0.08).decay(30).vol(0.6),
        tone(Sin, 500, 1800, 0.9).at(0.08).env(0.02, 0.3).vib(7, 0.01).vol(0.4),
        noise(White, White, 1.4).at(0.3).env(0.3, 0.6).lp(2500).hp(400).trem(7.3, 0.5).vol(0.5)}},
      {"tfaua.wav",
       {tone(Sin, 420, 840, 0.45).env(0.08, 0.2).vib(6, 0.02),
        tone(Tri, 840, 1680, 0.45).env(0.1, 0.2).vol(0.2)}},
      {"sityu.wav",
       {tone(Sin, 250, 520, 0.06).env(0.005, 0.02).rep(6, 0.11),
        tone(Sin, 330, 700, 0.05).at(0.05).env(0.005, 0.02).rep(5, 0.13).vol(0.7),
        noise(300, 300, 0.7).lp(500).vol(0.25).env(0.1, 0.2)}},
      {"SE_入水.wav",
       {noise(White, White, 0.7).env(0.002, 0.3).lp(7000, 600).decay(5),
        thud(140, 60, 0.2).vol(0.6),
        tone(Sin, 500, 1400, 0.05).at(0.25).rep(4, 0.09).env(0.005, 0.02).vol(0.3)}},
      {"tosin.wav",
       {tone(Sq, 420, 90, 0.12).pulse(0.5).env(0.001, 0.03).lp(2500), thud(160, 60, 0.15),
        click(0.015).vol(0.6)}},
      {"tomar.wav", {jingle("E6 B5 E6 - -", 0.06, 0.5)}},
      {"damet.wav",
       {tone(Sq, 700, 140, 0.32).pulse(0.5).vib(28, 0.08).env(0.001, 0.06).lp(3500),
        noise(2000, 500, 0.15).vol(0.3)}},
      {"simu.wav",
       {tone(Sin, 1760, 1760, 1.4).fm(2.0, 1.2).decay(2.2).env(0.005, 0.3),
        tone(Sin, 2637, 2637, 1.2).decay(3).vol(0.3)}},
      {"erab.wav", {jingle("A5 E6", 0.035, 0.5)}},
      {"aito.wav", {jingle("C6 E6 G6 C7 - -", 0.05)}},
      {"1up.wav", {jingle("E6 G6 E7 C7 D7 G7", 0.07)}},
      {"nnage.wav", {noise(White, White, 0.2).env(0.02, 0.1).lp(5000, 900, 2.5)}},
      {"tbaat.wav",
       {noise(White, White, 0.15).env(0.04, 0.04).lp(800, 4000, 2.0).vol(0.6), click(0.03).at(0.13),
        tone(Sin, 1900, 1800, 0.07).at(0.13).decay(35).vol(0.6)}},
      {"jkot.wav", {thud(230, 110, 0.07).decay(30), click(0.01).vol(0.5)}},
      {"itam.wav",
       {tune(Sq).pulse(0.5).notes("A5 E5 -", 0.08).vib(20, 0.03).lp(3000).env(0.003, 0.03)}},
      {"car.wav",
       {tone(Sq, 370, 370, 0.22).rep(2, 0.3).lp(1800).env(0.01, 0.04),
        tone(Sq, 466, 466, 0.22).rep(2, 0.3).lp(1800).env(0.01, 0.04)}},
      {"dametk.wav",
       {tone(Sq, 500, 70, 0.45).vib(24, 0.1).lp(3000).env(0.001, 0.08),
        noise(1500, 200, 0.4).decay(6).vol(0.6), thud(120, 40, 0.3)}},
      {"tzisi.wav",
       {thud(130, 38, 0.4).decay(7), noise(400, 120, 0.4).lp(600).decay(8).vol(0.7), click(0.02)}},
      {"tdamage.wav",
       {noise(White, White, 0.1).hp(1200).decay(30).env(0.0005, 0.03),
        tone(Sq, 520, 140, 0.11).lp(3000).env(0.001, 0.03).vol(0.6)}},
      {"gotpa.wav", {tone(Sin, 280, 1300, 0.06).env(0.002, 0.02), click(0.008).vol(0.4)}},
      {"buuk.wav", {tone(Tri, 170, 430, 0.35).vib(16, 0.12).env(0.003, 0.12)}},
      {"mawa.wav",
       {noise(White, White, 0.34).env(0.01, 0.12).lp(2600).hp(700).trem(14, 0.5),
        tone(Tri, 180, 150, 0.3).vib(14, 0.1).vol(0.3)}},
      {"SE_火.wav",
       {noise(White, White, 0.9).env(0.1, 0.3).lp(1600).trem(9, 0.5),
        noise(70, 110, 0.9).hp(2500).env(0.05, 0.3).vol(0.5)}},
      {"SE_雷.wav",
       {noise(White, White, 0.15).hp(1500).decay(20).env(0.0005, 0.05),
        noise(900, 40, 1.6).lp(3500, 150).decay(2).env(0.002, 0.5), thud(80, 30, 1.0).decay(3)}},
      {"SE_boyon.wav", {tone(Sin, 150, 620, 0.5).vib(12, 0.15).decay(3).env(0.003, 0.15)}},
      {"SE_Win.wav",
       {jingle("C5 E5 G5 C6 - G5 C6 - - -", 0.09),
        tune(Tri).notes("C3 - - - - G3 C4 - - -", 0.09).vol(0.7)}},
      {"gong.wav",
       {tone(Sin, 110, 109, 2.2).fm(1.41, 5).decay(1.6).env(0.002, 0.5),
        thud(90, 70, 0.3).vol(0.5)}},
      {"gong2.wav", {tone(Sin, 175, 174, 1.8).fm(2.76, 4).decay(2.2).env(0.002, 0.4)}},
      {"tarid.wav",
       {noise(White, White, 0.05).hp(600).lp(6000).decay(30).rep(20, 0.04).env(0.001, 0.01),
        tone(Sin, 190, 170, 0.05).decay(30).rep(20, 0.04).vol(0.4)}},
      {"SE_Kansei.wav",
       {noise(White, White, 1.8).env(0.25, 0.7).lp(2600).hp(450).trem(6.3, 0.6),
        noise(White, White, 1.8).env(0.3, 0.7).lp(1800).hp(300).trem(8.9, 0.7).rng(7),
        noise(White, White, 1.6).at(0.1).env(0.3, 0.6).lp(3500).hp(900).trem(11.7, 0.6).rng(13),
        tone(Sin, 1900, 2300, 0.5).at(0.3).vib(9, 0.02).env(0.05, 0.2).vol(0.15)}},
      {"SE_Hyosi.wav",
       {tone(Sin, 1750, 1700, 0.08).decay(45).rep(2, 0.2).env(0.0005, 0.02),
        click(0.015).rep(2, 0.2)}},
      {"SE_落ちる.wav", {tone(Sin, 1500, 220, 1.0).vib(5, 0.01).env(0.01, 0.15)}},
      {"SE_ミサイル.wav",
       {noise(White, White, 0.9).lp(500, 3500).env(0.05, 0.25),
        tone(Saw, 180, 700, 0.9).lp(1200).vol(0.25).env(0.05, 0.25)}},
      {"SE_箱破壊.wav",
       {noise(White, White, 0.35).lp(3500).decay(12).env(0.0005, 0.1),
        tone(Tri, 300, 90, 0.2).decay(12), click(0.02).at(0.05), click(0.02).at(0.11),
        click(0.02).at(0.19)}},
      {"nato.wav", {tone(Saw, 130, 110, 0.4).lp(250, 2200, 4.0).env(0.01, 0.15)}},
      {"SE_TWin.wav",
       {tune(Saw).notes("G4 C5 E5 G5 - E5 G5 - - -", 0.1).lp(2200).env(0.01, 0.03),
        tune(Tri).notes("C3 - - - - C3 G2 - - -", 0.1).vol(0.6)}},
      {"SE_Tmake.wav",
       {tune(Sq).notes("G4 F#4 F4 E4 - - -", 0.15).vib(6, 0.02).lp(2500).env(0.01, 0.05)}},
      {"SE_ターン.wav",
       {noise(White, White, 0.22).hp(2000).lp(6000).trem(30, 0.4).env(0.005, 0.08),
        tone(Sq, 950, 700, 0.2).pulse(0.125).lp(3000).env(0.005, 0.08).vol(0.3)}},
      {"maszu.wav", {tune(Tri).notes("E5 - C5 - -", 0.1).env(0.01, 0.05)}},
      {"buya.wav", {tone(Saw, 120, 95, 0.45).vib(22, 0.08).lp(900).env(0.02, 0.12)}},
      {"SE_太鼓.wav",
       {thud(150, 72, 0.45).decay(7), noise(White, White, 0.08).lp(900).decay(40).vol(0.5)}},
      {"SE_笛.wav",
       {tone(Sin, 2400, 2400, 0.6).vib(26, 0.03).env(0.02, 0.1),
        noise(White, White, 0.6).hp(3000).vol(0.1).env(0.02, 0.1)}},
      {"SE_雀1.wav", {chirp(3000, 4600, 2, 0.09)}},
      {"SE_雀2.wav", {chirp(3600, 2800, 3, 0.07)}},
      {"SE_雀3.wav", {chirp(2800, 5000, 1, 0.0), chirp(4200, 3600, 3, 0.05).at(0.12)}},
      {"swich.wav",
       {click(0.01), tone(Sin, 2000, 1800, 0.03).decay(60).vol(0.5),
        click(0.01).at(0.06).vol(0.7)}},
      {"SE_HWin.wav",
       {bellTune("C5 G5 C6 E6 G6 - - -", 0.09),
        tune(Tri).notes("C3 - - - C4 - - -", 0.09).vol(0.5)}},
      {"SE_Lose.wav",
       {tune(Sq)
            .pulse(0.5)
            .notes("C5 B4 Bb4 A4 - - Ab4 - - - -", 0.12)
            .lp(2000)
            .vib(5, 0.02)
            .env(0.01, 0.04)}},
      {"SE_ド.wav",
       {tone(Sq, 523.25, 523.25, 0.25).pulse(0.5).lp(3500).env(0.003, 0.1),
        tone(Sin, 523.25, 523.25, 0.25).vol(0.5).env(0.003, 0.1)}},
      {"SE_ソ.wav",
       {tone(Sq, 783.99, 783.99, 0.6).pulse(0.5).lp(4000).env(0.003, 0.25),
        tone(Sin, 1567.98, 1567.98, 0.6).vol(0.3).env(0.003, 0.25)}},
      {"skor.wav", {tone(Sq, 1320, 1320, 0.03).pulse(0.25).rep(6, 0.05).lp(5000).env(0.001, 0.01)}},
      {"SE_ベル.wav",
       {tone(Sin, 1320, 1320, 0.8).fm(2.0, 2.5).decay(4).rep(2, 0.35).env(0.001, 0.2),
        tone(Sin, 3300, 3300, 0.4).decay(8).rep(2, 0.35).vol(0.2)}},
      {"SE_さかな.wav",
       {tone(Sin, 380, 1250, 0.08).env(0.002, 0.03),
        noise(White, White, 0.25).at(0.05).lp(5000, 1200).decay(10).vol(0.5)}},
      {"SE_あつい.wav",
       {tone(Sq, 380, 950, 0.3).pulse(0.25).vib(18, 0.05).lp(3500).env(0.005, 0.1),
        noise(White, White, 0.6).hp(3500).decay(4).vol(0.35).env(0.01, 0.2)}},
      {"SE_風.wav", {noise(White, White, 1.6).lp(350, 1300, 2.5).trem(0.9, 0.5).env(0.35, 0.6)}},
      {"qwap.wav",
       {tone(Sin, 200, 2000, 0.4).vib(24, 0.06).env(0.01, 0.08),
        tone(Sq, 100, 1000, 0.4).pulse(0.125).lp(2500).vol(0.2)}},
      {"tksWin.wav", {jingle("E5 G5 E6 C6 D6 G6 - -", 0.07)}},
      {"tksmake.wav", {tune(Tri).notes("E5 D#5 D5 C#5 - - -", 0.14).vib(6, 0.02).env(0.01, 0.05)}},
      {"SE_セリ大.wav",
       {tone(Sq, 660, 640, 0.1).pulse(0.5).lp(3000).env(0.002, 0.04), thud(200, 120, 0.1)}},
      {"rasubosumae.wav",
       {tone(Saw, 55, 55, 2.4).lp(450).env(0.3, 0.8),
        tone(Saw, 58.27, 58.27, 2.4).lp(450).env(0.3, 0.8), thud(95, 70, 0.3).rep(4, 0.5).vol(0.8),
        tune(Sin).fm(1.41, 3).notes(". . . . D4 - - -", 0.25).decay(2).vol(0.4)}},
      {"yoke.wav",
       {noise(White, White, 0.15).hp(1800).lp(6500, 2000, 2.0).env(0.02, 0.06),
        tone(Sin, 1300, 600, 0.15).vol(0.4).env(0.01, 0.05)}},
      {"denwa.wav",
       {tone(Sin, 1300, 1300, 0.9).trem(16, 1.0).rep(2, 1.3).env(0.005, 0.03),
        tone(Sin, 1625, 1625, 0.9).trem(16, 1.0).rep(2, 1.3).env(0.005, 0.03).vol(0.7)}},
      // The menus: erab.wav moves the cursor; a choice rises to its fifth and
      // sparkles, going back falls a fourth, softer.
      {"kettei.wav", {jingle("E6 B6 - -", 0.045, 0.5), bellTune(". E7 - -", 0.045).vol(0.35)}},
      {"modoru.wav", {tune(Tri).notes("A5 E5 - -", 0.05).env(0.003, 0.03).lp(4000)}},
  };
}

}  // namespace

// Built on the first call and kept for the rest of the process. Every caller gets a reference to
// the same vector, which stays valid until exit.
const std::vector<Effect>& effectTable() {
  static const std::vector<Effect> table = buildTable();
  return table;
}

}  // namespace qmaudio
