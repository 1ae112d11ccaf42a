// Pieces shared by the newer menus and pages (quit question, how to play,
// options): labels in the sprite font, the menu keys, clicks and the page panel.
#pragma once
#include <string>
#include <vector>

#include "platform/video.h"
#include "screens/menu_layout.h"

namespace ui {

constexpr int kKeyEnter = 28, kKeySpace = 57;

// Menu keys, fresh this frame. The arrows, Enter (confirm) and Escape (back)
// work whatever the assignment, and the assigned keys and the pad besides; an
// arrow assigned to another action still means only its own direction here, so
// no assignment can leave a menu without a way to move. The stage and the story
// read the assignment alone.
bool Confirm();
bool Up();
bool Down();
bool Left();
bool Right();
// Leaves a page: Escape or the jump action. Pages claim Escape from the quit
// question (ClaimEscape), which has it everywhere else.
bool Back();

// One press of the left button gives one click, however long it is held. A new
// latch takes the button as held: the press that made its screen is not its click.
class ClickLatch {
 public:
  // True on the frame the button goes down; the pointer then in *x, *y.
  bool Fresh(int* x, int* y);

 private:
  bool down_ = true;
};

// The menus' sounds: the cursor moving, a choice made, going back. They play at
// the effects volume the player chose, as every effect does.
enum class MenuSound { Move, Confirm, Back };
void PlayMenuSound(MenuSound sound);
// Plays the move sound when a cursor has moved; returns the new place.
int MovedTo(int before, int after);

// The pointer's moves: a highlight follows the mouse only when it moves, so a
// pointer left resting over a menu never fights the keys.
class HoverLatch {
 public:
  // True on a frame the pointer stands somewhere new; where, in *x, *y. The
  // first frame only notes where it is.
  bool Moved(int* x, int* y);

 private:
  bool seen_ = false;
  int x_ = 0, y_ = 0;
};

// UTF-8 text made ready for the sprite font (CP932): in Japanese the ASCII signs,
// letters and digits become their full-width forms, which the glyph sheet has.
std::string GlyphText(const std::string& utf8);

// CP932 text in the sprite font, its top-left corner at (left, top); `size` 12
// is the glyph sheet's natural size. Below 255 `alpha` dims it, as the menu
// pictures dim the rows not chosen.
void Label(const std::string& cp932, double left, double top, double size = 12.0, int alpha = 255);
// A menu row's label: full strength when chosen, dimmed otherwise. A size of 0 is the
// title menu's; a smaller menu passes its own.
void MenuLabel(const std::string& cp932, double left, double middle, bool chosen,
               double size = 0.0);
// Width the label takes at that size.
double LabelWidth(const std::string& cp932, double size = 12.0);
// The label centred on x.
void LabelCentred(const std::string& cp932, double centreX, double top, double size = 12.0);

// Pages (how to play, options) open over a menu, which waits while one is open:
// from the page's making until it is destroyed, so the key that closed it is not
// seen by the menu as well.
bool PageOpen();
void SetPageOpen(bool open);

// Default-font text, its top-left corner at (left, top). The font is of fixed
// pitch: each byte of the CP932 text is a half-width cell of kSystemCharW.
void SystemText(double left, double top, const std::string& cp932, plat::Colour colour);
constexpr double kSystemCharW = 8.0, kSystemLineH = 16.0;

// Everything drawn so far dimmed: a layer over it (the quit question, "Paused").
void DimScreen(int alpha);

// What the menus, pages and prompts put on screen, box by box, in drawing order,
// for the layout check: panels (menus, pages, the stage's life bar and clock, the
// player, pictures that must stand clear), texts, and dimming layers that start
// a new layer over all before. Off, and free, unless a check turns it on.
struct LayoutBox {
  enum class Kind { Panel, Text, Layer };
  Kind kind;
  menu_layout::Box box;
  std::string what;  // UTF-8, for the check's messages
};
void RecordLayout(bool on);
bool RecordingLayout();
std::vector<LayoutBox> TakeLayout();
void NoteLayout(LayoutBox::Kind kind, const menu_layout::Box& box, const std::string& what);

// A page's glass panel in the menus' colours, from (x1, y1) to (x2, y2).
void Panel(int x1, int y1, int x2, int y2);
// The generated selection bar (240 x 24) centred on (cx, cy).
void Bar(double cx, double cy);
// The short bar (104 x 24, no pointer) of a choice side by side with others.
void ChoiceBar(double cx, double cy);
constexpr double kChoiceBarW = 104.0, kChoiceBarH = 24.0;

}  // namespace ui
