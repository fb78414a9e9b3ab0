// The sixteen roster avatars: cartoon heads of our own, each on a coloured disc
// with a transparent ground around it. A character is a mix of hair style,
// colours and a few extras, and no two share the same mix.

#include "Catalogue.h"

#include <cmath>

namespace pictures {

namespace {

using cardart::shade;

// frontHair has a case for each of these, backHair only for the four styles that also show behind
// the head, so a new style needs at least a case in frontHair.
enum class Hair { SHORT, SPIKY, CURLY, BUN, LONG, BOB, PONYTAIL, BALD, SIDE_PART, BRAIDS };

// One bit each, so a character can combine them: BEARD | GLASSES is 3, and each is tested with &.
enum Extra : unsigned {
  NONE = 0,
  GLASSES = 1,
  BEARD = 2,
  MOUSTACHE = 4,
  EARRINGS = 8,
  FRECKLES = 16,
  CAP = 32,
  BEANIE = 64,
  HEADBAND = 128,
  BOWTIE = 256,
  SCARF = 512,
  FLOWER = 1024,
};

// The rows of CHARACTERS fill these by position, so the order matters. shirt also colours the
// braid ties, headband and beanie; accent colours the earrings, flower, cap and scarf.
struct Character {
  Rgb ground, skin, hair, shirt, accent;
  Hair style;
  unsigned extras;
  double headWidth;  // 1 is an average head
};

// By roster id: Alva, Bram, Cora, Dries, Edda, Femke, Gerrit, Hanne, Ilse,
// Jasper, Katrien, Lotte, Mats, Noor, Oskar, Petra.
const Character CHARACTERS[16] = {
    {0x8ECAE6, 0xF6D5B8, 0xE8B64C, 0xE76F51, 0xFFFFFF, Hair::BRAIDS, FRECKLES, 0.95},
    {0xB7E4C7, 0xE0B48F, 0x6B4226, 0x3A86FF, 0xFFFFFF, Hair::CURLY, NONE, 1.0},
    {0xFFD6A5, 0x8D5B3E, 0x1F1410, 0x2A9D8F, 0xFFD166, Hair::BUN, EARRINGS, 0.95},
    {0xCDB4DB, 0xF1C8A5, 0xC4642D, 0x6A994E, 0xE63946, Hair::SPIKY, CAP, 1.0},
    {0xA8DADC, 0xF3D2C1, 0x9A9A9A, 0x7B2CBF, 0xFFFFFF, Hair::BOB, GLASSES, 0.95},
    {0xFFC8DD, 0xE8B896, 0xA0522D, 0xF4A261, 0xFF5D8F, Hair::PONYTAIL, FLOWER, 0.95},
    {0xD8E2DC, 0xEBC29E, 0x8C8C8C, 0x264653, 0xFFFFFF, Hair::BALD, BEARD | GLASSES, 1.05},
    {0xBDE0FE, 0xF7DCC8, 0x2E1F17, 0xD62828, 0xFFFFFF, Hair::LONG, HEADBAND, 0.95},
    {0xE9EDC9, 0xC68E65, 0x3B2416, 0x0077B6, 0xF6BD60, Hair::CURLY, EARRINGS | SCARF, 0.95},
    {0xFEC89A, 0xF5CBA7, 0xDDA15E, 0x588157, 0xFFFFFF, Hair::SIDE_PART, BOWTIE, 1.0},
    {0xCAF0F8, 0x9C6644, 0x120C0A, 0xEF476F, 0xFFFFFF, Hair::LONG, GLASSES, 0.95},
    {0xFFE5EC, 0xF8D9C4, 0xB5651D, 0x06D6A0, 0xFFFFFF, Hair::BOB, FRECKLES | HEADBAND, 0.95},
    {0xC7F9CC, 0xE6B38A, 0x5C3A21, 0x8338EC, 0xFFFFFF, Hair::SHORT, BEARD, 1.05},
    {0xF1E3D3, 0x7A4A2F, 0x1A1A1A, 0xFB8500, 0xFFD166, Hair::PONYTAIL, EARRINGS | GLASSES, 0.95},
    {0xDEE2FF, 0xF2CFB0, 0xF2E3C6, 0x1D3557, 0xFFFFFF, Hair::SHORT, MOUSTACHE | BEANIE, 1.05},
    {0xFFCAD4, 0xD9A27E, 0x7F1D1D, 0x2B2D42, 0xFFFFFF, Hair::BUN, GLASSES | SCARF, 0.95},
};

constexpr double CX = 50;
// With HEAD_RY this makes the head span y 23 to 67 in the box of 100; hair, face and extras are
// placed from these.
constexpr double HEAD_Y = 45;
constexpr double HEAD_RY = 22;

// Adds a unit circle under a scaled matrix. The matrix is restored before the caller paints, so a
// stroke would keep an even width. Neither radius may be zero: that makes the matrix singular and
// puts the context into an error state.
void ellipse(cairo_t* aCr, double aX, double aY, double aRx, double aRy) {
  cairo_save(aCr);
  cairo_translate(aCr, aX, aY);
  cairo_scale(aCr, aRx, aRy);
  cairo_new_sub_path(aCr);
  cairo_arc(aCr, 0, 0, 1, 0, 2 * PI);
  cairo_close_path(aCr);
  cairo_restore(aCr);
}

// Hair that falls behind the head and shoulders.
void backHair(cairo_t* aCr, const Character& aC, double aRx) {
  switch (aC.style) {
  case Hair::LONG:
    cardart::roundedRect(aCr, CX - aRx - 5, HEAD_Y - 16, 2 * aRx + 10, 56, 14);
    fill(aCr, aC.hair);
    break;
  case Hair::BOB:
    ellipse(aCr, CX, HEAD_Y + 2, aRx + 6, HEAD_RY + 4);
    cairo_rectangle(aCr, CX - aRx - 6, HEAD_Y, 2 * aRx + 12, 18);
    fill(aCr, aC.hair);
    break;
  case Hair::BRAIDS:
    // The beads at y 49, 56, 63 and 70 shrink from radius 4.6 to 3.4, and a tie in the shirt's
    // colour ends the braid at 76.
    for (double side : {-1.0, 1.0}) {
      for (int i = 0; i < 4; ++i) circle(aCr, CX + side * (aRx + 3), HEAD_Y + 4 + i * 7, 4.6 - i * 0.4);
      fill(aCr, aC.hair);
      circle(aCr, CX + side * (aRx + 3), HEAD_Y + 31, 2.4);
      fill(aCr, aC.shirt);
    }
    break;
  case Hair::PONYTAIL:
    // The root tucks under the cap of hair that frontHair paints later.
    cairo_move_to(aCr, CX + aRx - 4, HEAD_Y - 16);
    cairo_curve_to(aCr, CX + aRx + 16, HEAD_Y - 12, CX + aRx + 14, HEAD_Y + 14, CX + aRx + 4, HEAD_Y + 24);
    cairo_curve_to(aCr, CX + aRx + 6, HEAD_Y + 8, CX + aRx + 2, HEAD_Y - 4, CX + aRx - 6, HEAD_Y - 8);
    cairo_close_path(aCr);
    fill(aCr, aC.hair);
    break;
  default:
    break;
  }
}

// A cap of hair over the top of the head, down to the forehead at aLine.
void hairCap(cairo_t* aCr, double aRx, double aLine, double aGrow) {
  // Starts afresh, so a path the caller has not painted yet is lost.
  cairo_new_path(aCr);
  cairo_save(aCr);
  cairo_translate(aCr, CX, HEAD_Y);
  cairo_scale(aCr, aRx + aGrow, HEAD_RY + aGrow);
  cairo_arc(aCr, 0, 0, 1, PI * 1.02, PI * 1.98);
  cairo_restore(aCr);
  // The matrix is back to normal here, so both curves are in plain box units. They run along the
  // forehead from right to left and end close to where the arc began.
  cairo_curve_to(aCr, CX + aRx * 0.7, aLine - 4, CX + aRx * 0.2, aLine + 2, CX - aRx * 0.1, aLine);
  cairo_curve_to(aCr, CX - aRx * 0.5, aLine - 2, CX - aRx * 0.9, aLine + 3, CX - aRx - aGrow, HEAD_Y + 2);
  cairo_close_path(aCr);
}

void frontHair(cairo_t* aCr, const Character& aC, double aRx) {
  const double top = HEAD_Y - HEAD_RY;
  switch (aC.style) {
  case Hair::SHORT:
  case Hair::LONG:
  case Hair::PONYTAIL:
  case Hair::BRAIDS:
    hairCap(aCr, aRx, HEAD_Y - 10, 1.5);
    fill(aCr, aC.hair);
    break;
  case Hair::SIDE_PART:
    hairCap(aCr, aRx, HEAD_Y - 12, 2);
    fill(aCr, aC.hair);
    cairo_move_to(aCr, CX - 6, top + 1);
    cairo_curve_to(aCr, CX - 2, top + 6, CX + 8, top + 8, CX + aRx, HEAD_Y - 8);
    stroke(aCr, shade(aC.hair, -0.3), 1.2);
    break;
  case Hair::SPIKY:
    cairo_move_to(aCr, CX - aRx - 1, HEAD_Y - 2);
    // Nine points from 1.05 pi to 1.95 pi: the odd ones reach 1.35 times as far out, which makes
    // four spikes with valleys close to the head between them.
    for (int i = 0; i <= 8; ++i) {
      const double a = PI * (1.05 + 0.9 * i / 8.0);
      const double r = (i % 2 == 0) ? 1.0 : 1.35;
      cairo_line_to(aCr, CX + (aRx + 1) * r * std::cos(a), HEAD_Y - 2 + (HEAD_RY + 1) * r * std::sin(a));
    }
    cairo_line_to(aCr, CX + aRx + 1, HEAD_Y - 2);
    cairo_curve_to(aCr, CX + aRx * 0.5, HEAD_Y - 13, CX - aRx * 0.5, HEAD_Y - 13, CX - aRx - 1, HEAD_Y - 2);
    cairo_close_path(aCr);
    fill(aCr, aC.hair);
    break;
  case Hair::CURLY:
    // Eleven curls, 0.12 pi apart, overlap into a wreath around the top of the head. The ellipse
    // added after them fills the crown inside it, and one fill paints it all.
    for (int i = 0; i < 11; ++i) {
      const double a = PI * (0.9 + 1.2 * i / 10.0);
      circle(aCr, CX + (aRx + 1) * std::cos(a), HEAD_Y - 3 + (HEAD_RY - 1) * std::sin(a), 6.5);
    }
    ellipse(aCr, CX, HEAD_Y - 12, aRx, 11);
    fill(aCr, aC.hair);
    break;
  case Hair::BUN:
    circle(aCr, CX, top - 3, 8.5);
    // The bun has to be painted now, because hairCap begins with cairo_new_path; the cap then
    // covers its foot.
    fill(aCr, aC.hair);
    hairCap(aCr, aRx, HEAD_Y - 11, 1.5);
    fill(aCr, aC.hair);
    break;
  case Hair::BOB:
    cairo_new_path(aCr);
    cairo_save(aCr);
    cairo_translate(aCr, CX, HEAD_Y);
    cairo_scale(aCr, aRx + 3, HEAD_RY + 3);
    cairo_arc(aCr, 0, 0, 1, PI, 2 * PI);
    cairo_restore(aCr);
    cairo_line_to(aCr, CX + aRx - 2, HEAD_Y - 8);
    cairo_line_to(aCr, CX - aRx + 2, HEAD_Y - 8);
    cairo_close_path(aCr);
    fill(aCr, aC.hair);
    break;
  case Hair::BALD:
    for (double side : {-1.0, 1.0}) {
      ellipse(aCr, CX + side * (aRx - 1.5), HEAD_Y - 3, 2.4, 6);
      fill(aCr, aC.hair);
    }
    break;
  }
}

// Eyes, nose, mouth and freckles sit at fixed distances from the centre for every head width; only
// the cheeks move with aRx.
void face(cairo_t* aCr, const Character& aC, double aRx) {
  const Rgb ink = 0x2B2B2B;
  for (double side : {-1.0, 1.0}) {
    const double ex = CX + side * 7.5;
    ellipse(aCr, ex, HEAD_Y + 1, 2.4, 3.0);
    fill(aCr, ink);
    circle(aCr, ex + 0.8, HEAD_Y, 0.8);
    fill(aCr, 0xFFFFFF);
    // Brows in the hair's colour, a little darker so light hair still shows.
    cairo_move_to(aCr, ex - 3.5, HEAD_Y - 5.5);
    cairo_curve_to(aCr, ex - 1.5, HEAD_Y - 7.5, ex + 1.5, HEAD_Y - 7.5, ex + 3.5, HEAD_Y - 5.5);
    stroke(aCr, shade(aC.hair, -0.35), 1.4);
    circle(aCr, CX + side * (aRx - 6), HEAD_Y + 8, 3.2);
    fill(aCr, 0xFF6B6B, 0.22);
  }
  cairo_move_to(aCr, CX - 1.5, HEAD_Y + 6);
  cairo_curve_to(aCr, CX - 0.5, HEAD_Y + 7.5, CX + 1.5, HEAD_Y + 7.5, CX + 2, HEAD_Y + 5.5);
  stroke(aCr, shade(aC.skin, -0.3), 1.2);
  // A smile: an open arc with a darker mouth.
  cairo_move_to(aCr, CX - 6, HEAD_Y + 11);
  // Control points 5 below the corners pull the curve down by three quarters of that, 3.75 at its
  // deepest; closing the path draws the straight upper lip.
  cairo_curve_to(aCr, CX - 3, HEAD_Y + 16, CX + 3, HEAD_Y + 16, CX + 6, HEAD_Y + 11);
  cairo_close_path(aCr);
  fill(aCr, 0x9B3B3B);
  if (aC.extras & FRECKLES) {
    for (double side : {-1.0, 1.0}) {
      for (int i = 0; i < 3; ++i) circle(aCr, CX + side * (9 + i * 2.2), HEAD_Y + 6 + (i % 2) * 1.6, 0.7);
    }
    fill(aCr, shade(aC.skin, -0.35));
  }
}

// Runs after hair and face, so these pieces lie on top of both. The order of the tests decides
// what covers what: glasses go over a beard, a cap or beanie over the rest.
void extras(cairo_t* aCr, const Character& aC, double aRx) {
  const double top = HEAD_Y - HEAD_RY;
  if (aC.extras & BEARD) {
    cairo_move_to(aCr, CX - aRx + 1, HEAD_Y + 2);
    cairo_curve_to(aCr, CX - aRx + 1, HEAD_Y + 28, CX + aRx - 1, HEAD_Y + 28, CX + aRx - 1, HEAD_Y + 2);
    cairo_curve_to(aCr, CX + aRx - 4, HEAD_Y + 12, CX + 6, HEAD_Y + 9, CX, HEAD_Y + 9);
    cairo_curve_to(aCr, CX - 6, HEAD_Y + 9, CX - aRx + 4, HEAD_Y + 12, CX - aRx + 1, HEAD_Y + 2);
    cairo_close_path(aCr);
    fill(aCr, aC.hair);
    // The beard has covered the mouth that face painted, so a line for the lips is drawn on top.
    cairo_move_to(aCr, CX - 4.5, HEAD_Y + 13);
    cairo_curve_to(aCr, CX - 2, HEAD_Y + 15.5, CX + 2, HEAD_Y + 15.5, CX + 4.5, HEAD_Y + 13);
    stroke(aCr, 0x9B3B3B, 1.6);
  }
  if (aC.extras & MOUSTACHE) {
    cairo_move_to(aCr, CX, HEAD_Y + 9);
    cairo_curve_to(aCr, CX - 4, HEAD_Y + 7, CX - 9, HEAD_Y + 9, CX - 10, HEAD_Y + 12);
    cairo_curve_to(aCr, CX - 6, HEAD_Y + 11, CX - 3, HEAD_Y + 12, CX, HEAD_Y + 11);
    cairo_curve_to(aCr, CX + 3, HEAD_Y + 12, CX + 6, HEAD_Y + 11, CX + 10, HEAD_Y + 12);
    cairo_curve_to(aCr, CX + 9, HEAD_Y + 9, CX + 4, HEAD_Y + 7, CX, HEAD_Y + 9);
    fill(aCr, shade(aC.hair, -0.25));
  }
  if (aC.extras & GLASSES) {
    for (double side : {-1.0, 1.0}) cardart::roundedRect(aCr, CX + side * 7.5 - 5.5, HEAD_Y - 4, 11, 9, 3.5);
    // The frames reach from 2 to 13 on either side of the centre, so a bridge from -2 to 2 joins
    // their inner edges; one stroke draws all three parts.
    cairo_move_to(aCr, CX - 2, HEAD_Y - 0.5);
    cairo_line_to(aCr, CX + 2, HEAD_Y - 0.5);
    stroke(aCr, 0x222222, 1.5);
  }
  if (aC.extras & EARRINGS) {
    for (double side : {-1.0, 1.0}) circle(aCr, CX + side * (aRx + 1), HEAD_Y + 9, 2);
    fill(aCr, aC.accent);
  }
  if (aC.extras & HEADBAND) {
    // A rectangle across the whole box is cut to an ellipse slightly larger than the head, so the
    // band's ends follow its curve. The restore returns to the disc clip set in avatar.
    cairo_save(aCr);
    ellipse(aCr, CX, HEAD_Y, aRx + 2.5, HEAD_RY + 2.5);
    cairo_clip(aCr);
    cairo_rectangle(aCr, 0, top + 6, 100, 4.5);
    fill(aCr, aC.shirt);
    cairo_restore(aCr);
  }
  if (aC.extras & FLOWER) {
    const double fx = CX - aRx + 3, fy = top + 8;
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * PI / 5;
      circle(aCr, fx + 3.2 * std::cos(a), fy + 3.2 * std::sin(a), 2.6);
    }
    fill(aCr, aC.accent);
    circle(aCr, fx, fy, 1.8);
    fill(aCr, 0xFFD166);
  }
  if (aC.extras & CAP) {
    cairo_new_path(aCr);
    cairo_save(aCr);
    cairo_translate(aCr, CX, HEAD_Y - 4);
    cairo_scale(aCr, aRx + 2, HEAD_RY);
    cairo_arc(aCr, 0, 0, 1, PI, 2 * PI);
    cairo_restore(aCr);
    cairo_close_path(aCr);
    fill(aCr, aC.accent);
    cardart::roundedRect(aCr, CX - 4, HEAD_Y - 8, aRx + 18, 5, 2.5);
    fill(aCr, shade(aC.accent, -0.25));
    circle(aCr, CX, top - 3.5, 2);
    fill(aCr, shade(aC.accent, -0.25));
  }
  if (aC.extras & BEANIE) {
    // The brim comes first and spans y 33 to 40. The dome ends at 35 and so overlaps the brim's
    // upper edge, and the pompom sits on the dome's top at 14.
    cardart::roundedRect(aCr, CX - aRx - 3, HEAD_Y - 12, 2 * aRx + 6, 7, 3);
    fill(aCr, shade(aC.shirt, 0.15));
    cairo_new_path(aCr);
    cairo_save(aCr);
    cairo_translate(aCr, CX, HEAD_Y - 10);
    cairo_scale(aCr, aRx + 1.5, HEAD_RY - 1);
    cairo_arc(aCr, 0, 0, 1, PI, 2 * PI);
    cairo_restore(aCr);
    cairo_close_path(aCr);
    fill(aCr, aC.shirt);
    circle(aCr, CX, top - 9, 4.5);
    fill(aCr, 0xE63946);
  }
}

// Painted before the head, which then hides the neck down to the chin at 67.
void body(cairo_t* aCr, const Character& aC) {
  cardart::roundedRect(aCr, CX - 6, HEAD_Y + 12, 12, 20, 4);
  fill(aCr, shade(aC.skin, -0.12));
  // The shoulders reach down to y 132, far below the box; the clip set in avatar cuts them to the
  // disc.
  ellipse(aCr, CX, 104, 36, 28);
  fill(aCr, aC.shirt);
  // The neckline.
  cairo_move_to(aCr, CX - 8, 77.5);
  cairo_curve_to(aCr, CX - 4, 85, CX + 4, 85, CX + 8, 77.5);
  cairo_close_path(aCr);
  fill(aCr, shade(aC.skin, -0.12));
  if (aC.extras & BOWTIE) {
    cairo_move_to(aCr, CX, 83);
    cairo_line_to(aCr, CX - 8, 78);
    cairo_line_to(aCr, CX - 8, 88);
    cairo_close_path(aCr);
    cairo_move_to(aCr, CX, 83);
    cairo_line_to(aCr, CX + 8, 78);
    cairo_line_to(aCr, CX + 8, 88);
    cairo_close_path(aCr);
    fill(aCr, 0xC1121F);
    circle(aCr, CX, 83, 2.2);
    fill(aCr, shade(0xC1121F, -0.3));
  }
  if (aC.extras & SCARF) {
    cardart::roundedRect(aCr, CX - 17, 74, 34, 9, 4.5);
    fill(aCr, aC.accent);
    cardart::roundedRect(aCr, CX + 4, 78, 7, 18, 3);
    fill(aCr, shade(aC.accent, -0.15));
  }
}

void avatar(cairo_t* aCr, const Character& aC) {
  // Half the head's width: 0.95 gives about 16.6 and 1.05 about 18.4. Hair, face and extras take
  // it as a parameter so that they follow the head.
  const double rx = 17.5 * aC.headWidth;
  circle(aCr, CX, 50, 48);
  // The light starts around y 35, above the disc's middle, and fades to the plain ground colour at
  // radius 50, just past the disc's edge at 48.
  cairo_pattern_t* ground = cairo_pattern_create_radial(CX, 35, 5, CX, 50, 50);
  cairo_pattern_add_color_stop_rgb(ground, 0, ((shade(aC.ground, 0.35) >> 16) & 0xFF) / 255.0,
                                   ((shade(aC.ground, 0.35) >> 8) & 0xFF) / 255.0,
                                   (shade(aC.ground, 0.35) & 0xFF) / 255.0);
  cairo_pattern_add_color_stop_rgb(ground, 1, ((aC.ground >> 16) & 0xFF) / 255.0, ((aC.ground >> 8) & 0xFF) / 255.0,
                                   (aC.ground & 0xFF) / 255.0);
  cairo_set_source(aCr, ground);
  cairo_fill(aCr);
  cairo_pattern_destroy(ground);

  cairo_save(aCr);
  circle(aCr, CX, 50, 48);
  cairo_clip(aCr);
  // Paint order stands in for depth: back hair, body, ears, head, front hair, face, extras. The
  // ears come before the head so that it hides their inner halves.
  backHair(aCr, aC, rx);
  body(aCr, aC);
  for (double side : {-1.0, 1.0}) {
    ellipse(aCr, CX + side * rx, HEAD_Y + 3, 4, 5);
    fill(aCr, shade(aC.skin, -0.08));
  }
  ellipse(aCr, CX, HEAD_Y, rx, HEAD_RY);
  fill(aCr, aC.skin);
  frontHair(aCr, aC, rx);
  face(aCr, aC, rx);
  extras(aCr, aC, rx);
  cairo_restore(aCr);

  // A thin ring keeps the disc apart from a ground of the same colour.
  circle(aCr, CX, 50, 47.4);
  // At radius 47.4 a width of 1.2 ends exactly at the disc's edge of 48.
  stroke(aCr, shade(aC.ground, -0.3), 1.2);
}

}  // namespace

void addAvatars(std::vector<Entry>& aEntries) {
  // Names and characters are matched by index, so lists of different lengths must not compile.
  static_assert(std::size(CHARACTERS) == Pictures::AVATARS.size());
  for (std::size_t i = 0; i < Pictures::AVATARS.size(); ++i) {
    // The lambda keeps this reference after the function returns. That works because CHARACTERS
    // lives as long as the program; a reference to a local copy would dangle.
    const Character& character = CHARACTERS[i];
    // At most 2.2 units wide (the players page).
    aEntries.push_back({Pictures::AVATARS[i], shownPixels(2.2), shownPixels(2.2), 100, 100,
                        [&character](cairo_t* aCr, const Art&) { avatar(aCr, character); }});
  }
}

}  // namespace pictures
