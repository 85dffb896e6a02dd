#pragma once

#include <string>
#include <vector>

#include "ClientCore/protocol/GIFTITEM.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

#include "GAME/seat/GamePlayer.h"

// A/10000 as "1.5W" and a/100000000 as "2.5亿"; smaller amounts as they are.
std::string formatMoneyW(int amount);

// The gift list inside the player-info pop-up: the gifts the server offers,
// each with its icon and price. Touching one sends it to the player shown,
// or offers a top-up when my gold is short.
class WGameGift : public VWindow {
 public:
  // A kept gift.
  struct Gift {
    std::string icon;
    std::string name;
    int price = 0;
    int charm = 0;
  };
  enum Scroll : int {
    kScrollNone = 0,
    kScrollPrevious = 1,
    kScrollNext = 2,
  };
  static constexpr float kScrollStep = 10;

  static WGameGift* singleton();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setPlayer(GamePlayer* player);
  void setRoot(VWindow* root);
  void getGiftList(const char* name, bool force);
  void setGiftItemVec(const GIFTITEM* items, int count);
  void updateListGift();
  void onbtnItem(VControl* item, platform::Point at);
  void QuickPay();
  // The answer to "buy it anyway?": OK goes on to the top-up.
  void CommonLayOutCallBack(VControl* box);
  void visit() override;

  // The picture of a gift; empty when its key would leave the gift folder.
  std::string iconFileOf(const Gift& gift) const;
  GamePlayer* shownPlayer() const { return m_pPlayer.get(); }
  const std::vector<Gift>& gifts() const { return m_vecGifts; }
  VListView* getList() const { return m_pList.get(); }
  VButton* prevButton() const { return m_pBtnPrev.get(); }
  VButton* nextButton() const { return m_pBtnNext.get(); }
  int remaining() const { return m_nRemaining; }

 private:
  void onNoGoldAnswer(VControl* box);
  void onScrollBegan(VControl* sender, platform::Point at);
  void onScrollEnded(VControl* sender, platform::Point at);
  void scrollList();
  void addGiftButton(VControl* item, int index);
  int roomMinimumGold() const;

  platform::Ref<VListView> m_pList;
  platform::Ref<VButton> m_pBtnPrev;
  platform::Ref<VButton> m_pBtnNext;
  platform::Ref<VWindow> m_pNotice;
  int m_nScroll = kScrollNone;
  platform::Ref<platform::Dictionary> m_pSection;
  platform::Ref<platform::Dictionary> m_pItemDict;
  std::string m_sIconPath;
  std::vector<Gift> m_vecGifts;
  bool m_bRefresh = false;
  platform::Weak<GamePlayer> m_pPlayer;
  std::string m_sNickName;
  int m_nRemaining = 0;
  int m_nLastGift = -1;
};
