/*
 * Answers the table's top-up calls from one shared record: whoever fills the record decides what
 * is offered, and the boxes asked for pile up in it in order.
 */
#include "Pending/SocialTableHooks.h"

#include "GAME/widgets/SocialTableHooks.h"

namespace pending {

SocialTable& socialTable() {
  static SocialTable shared;
  return shared;
}

}  // namespace pending

namespace table {

// The first argument is ignored, so each caller gets the same offer. On false, goods is left
// untouched; a null goods only asks whether an offer exists.
bool findGiftTopUp(int, TopUpGoods* goods) {
  const pending::SocialTable& shared = pending::socialTable();
  if (!shared.topUpAvailable) {
    return false;
  }
  if (goods != nullptr) {
    goods->priceFen = shared.topUpPriceFen;
    goods->gold = shared.topUpGold;
  }
  return true;
}

// Keeps title and text joined by a bar, so "Gift" and "Buy" are stored as "Gift|Buy"; the third
// string is dropped.
void showQuickPayBox(const std::string& title, const std::string& text, const std::string&) {
  pending::socialTable().quickPayBoxes.push_back(title + "|" + text);
}

}  // namespace table
