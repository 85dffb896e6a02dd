/*
 * Keeps the recommended game in one static int, returned by reference so that callers can set it;
 * it starts at -1.
 */
#include "Pending/WGiftBagCentre.h"

namespace pending {

int& giftCentreRecommendedGame() {
  static int game = -1;
  return game;
}

}  // namespace pending
