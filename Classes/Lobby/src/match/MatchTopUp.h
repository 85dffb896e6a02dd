#pragma once

// The match windows' answer to a fee the player's first currency cannot
// cover: the quick-pay offer for the place when one fits, titled with the
// window's own text, else the plain pay dialog. True when the offer showed.
bool offerMatchTopUp(int quickPayPoint, int amount, const char* title);
