#pragma once

// Stands in for the casino windows' side of the casino list until the poker
// slot game and blackjack are built: the layout's operations that open them
// (declared in CommonLayout) log and count, and hiding them does nothing.
namespace pending {

struct CasinoEntryState {
  int tigerShown = 0;
  int blackJackShown = 0;
};

CasinoEntryState& casinoEntryState();
// Hides the slot game and blackjack windows when they exist.
void hideMiniGameWindows();

}  // namespace pending
