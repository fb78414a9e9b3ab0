#pragma once

#include <cairo.h>

// Vector shapes of our own: the four suits and the joker star. Each is appended
// to the current path, centred on (aX, aY) and aHeight tall; aTurn rotates it
// (0.5 turns it upside down, as on the lower half of a card).
namespace cardart {

enum class Suit { SPADE, HEART, CLUB, DIAMOND };

// The suit drawn for the sheet row of suit 0 to 3: the colours alternate dark,
// red, dark, red, so neighbouring suits of a sorted hand stand apart.
Suit suitOfRow(int aRow);

// Width of a suit shape as a fraction of its height.
double suitWidth(Suit aSuit);

void appendSuit(cairo_t* aCr, Suit aSuit, double aX, double aY, double aHeight, double aTurn = 0);

void appendStar(cairo_t* aCr, double aX, double aY, double aHeight, double aInner = 0.42);

// A compass rose of aPoints long points reaching aRadius, with as many short
// points of aShort between them (0 for none), centred on (aX, aY).
void appendRose(cairo_t* aCr, double aX, double aY, int aPoints, double aRadius, double aShort, double aWaist);

}  // namespace cardart
