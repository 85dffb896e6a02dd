#pragma once

#include <string>

// What the table's emotions, gifts and jackpot need from the table scene,
// the room list and the shop. Those define these.
class WEmotion;
class WJackPot;

namespace table {

// The shared quick-phrase panel and the room's jackpot panel.
WEmotion* emotionPanel();
WJackPot* jackPotPanel();

// The table's emotion button, disabled while a sent phrase cools down.
void setEmotionButtonEnabled(bool enabled);
// The least gold the current room lets a player sit with; 0 at a match table.
int roomMinimumGold();
// The table's short hint line.
void showMessageHint(const std::string& text);
// A gift sent at the table (its icon key and the two players' ids).
void playGameGiftAni(const std::string& icon, int fromChrId, int toChrId);

// A top-up offer that covers an amount: its price in fen, the gold it
// holds and its picture.
struct TopUpGoods {
  int priceFen = 0;
  int gold = 0;
  std::string picture;
};
// Looks for goods of the gift top-up offer that cover the amount; false
// when quick pay is not set up or nothing fits.
bool findGiftTopUp(int amount, TopUpGoods* goods);
// Shows the quick-pay box for the goods found last, answered by the box.
void showQuickPayBox(const std::string& title, const std::string& text, const std::string& picture);
// Opens the shop's pay channel choice.
void openShop();

}  // namespace table
