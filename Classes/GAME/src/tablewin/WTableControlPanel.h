#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;

// The table states the control panel tells apart.
enum TABLESTATE : int {
  TABLE_IDLE = 0,
  TABLE_STARTED = 2,
  TABLE_PLAYING = 6,
  TABLE_CLOSED = 7,
};

// The table's control panel: setup, shop, bag, emotion, auto-play and
// return to the room. With "isCheckedHide" set it stays open after a
// choice; otherwise it closes.
class WTableControlPanel : public VWindow {
 public:
  static constexpr const char* kSection = "ctrlPnl";
  static constexpr int kAutoPlayTag = 1;

  static WTableControlPanel* create();
  WTableControlPanel();
  ~WTableControlPanel() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void setVisible(bool visible) override;
  void onBtnAutoOutCardClick(VControl* sender, platform::Point at);
  void onBtnReturnRoomClick(VControl* sender, platform::Point at);
  void onGameStateChanged(TABLESTATE state);
  void onControlNeedClose(VControl* control) override;

  VButton* autoOutCardButton() const { return m_pBtnAutoOutCard.get(); }
  bool staysOpen() const { return m_bCheckedHide; }

 private:
  void onBtnSetupClick(VControl* sender, platform::Point at);
  void onBtnShopClick(VControl* sender, platform::Point at);
  void onBtnBagClick(VControl* sender, platform::Point at);
  void onBtnEmotionClick(VControl* sender, platform::Point at);
  void hideUnlessKept();

  platform::Ref<VButton> m_pBtnSetup;
  platform::Ref<VButton> m_pBtnAutoOutCard;
  platform::Ref<VButton> m_pBtnEmotion;
  platform::Ref<VButton> m_pBtnShop;
  platform::Ref<VButton> m_pBtnBag;
  platform::Ref<VButton> m_pBtnReturnRoom;
  bool m_bCheckedHide = false;
};
