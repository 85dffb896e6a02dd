#pragma once

// Stands in for what the shop centre asks of the game shop and the prize
// exchange until those are built: each call is counted.
namespace pending {

struct ShopCentreTabCalls {
  int gameShopCloses = 0;
  int gameShopOpens = 0;
  int exchangeHides = 0;
  int exchangeShows = 0;
};

inline ShopCentreTabCalls& shopCentreTabCalls() {
  static ShopCentreTabCalls calls;
  return calls;
}

inline void closeGameShop() { ++shopCentreTabCalls().gameShopCloses; }
inline void openGameShop() { ++shopCentreTabCalls().gameShopOpens; }
inline void hideExchange() { ++shopCentreTabCalls().exchangeHides; }
inline void showExchangeItems() { ++shopCentreTabCalls().exchangeShows; }

}  // namespace pending
