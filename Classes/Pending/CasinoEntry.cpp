/*
 * Counts each request to open the slot game or blackjack in one shared state, made on first use,
 * and logs the request instead of opening a window.
 */
#include "Pending/CasinoEntry.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "Platform/core/Log.h"

namespace pending {

CasinoEntryState& casinoEntryState() {
  static CasinoEntryState state;
  return state;
}

void hideMiniGameWindows() {}

}  // namespace pending

void CommonLayout::showTiger() {
  ++pending::casinoEntryState().tigerShown;
  platform::Log::write("the poker slot game is not built yet");
}

void CommonLayout::showBlackJack() {
  ++pending::casinoEntryState().blackJackShown;
  platform::Log::write("blackjack is not built yet");
}
