#include "Pending/SocialTableHooks.h"

#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Platform/core/Ref.h"

namespace pending {

SocialTable& socialTable() {
  static SocialTable shared;
  return shared;
}

}  // namespace pending

namespace table {

// Made on first use, as the shared windows will make them.
WEmotion* emotionPanel() {
  static platform::Ref<WEmotion> panel = platform::Ref<WEmotion>(WEmotion::create());
  return panel.get();
}

WJackPot* jackPotPanel() {
  static platform::Ref<WJackPot> panel = platform::Ref<WJackPot>(WJackPot::create());
  return panel.get();
}

void setEmotionButtonEnabled(bool enabled) { pending::socialTable().emotionButtonEnabled = enabled; }
int roomMinimumGold() { return pending::socialTable().roomMinimumGold; }
void showMessageHint(const std::string& text) { pending::socialTable().hints.push_back(text); }
void playGameGiftAni(const std::string& icon, int, int) { pending::socialTable().giftAnimations.push_back(icon); }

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

void showQuickPayBox(const std::string& title, const std::string& text, const std::string&) {
  pending::socialTable().quickPayBoxes.push_back(title + "|" + text);
}

}  // namespace table
