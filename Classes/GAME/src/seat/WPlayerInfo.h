#pragma once

#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"

class GamePlayer;

// The player-detail pop-up opened from a seat face: win rate, level, gold,
// charm, medal and the player's gifts. A second touch on the same face
// closes it.
class WPlayerInfo : public VPopupWnd {
 public:
  static WPlayerInfo* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void showPlayer(GamePlayer* player, platform::Point at);
  void setVisible(bool visible) override;
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onControlNeedClose(VControl* control) override;

  GamePlayer* getShownPlayer() const;
  VLabelTTF* label(const char* key) const;
  VImage* getBuffImage() const { return m_pBuff.get(); }

 private:
  void showTexts(GamePlayer* player);
  void showMedal(GamePlayer* player);
  bool touchIsOnShownFace() const;

  // Weak: a player who leaves the table while shown reads as none.
  platform::Weak<GamePlayer> m_pPlayer;
  std::string m_sLastNickName;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VLabelTTF> m_pNikeName;
  platform::Ref<VLabelTTF> m_pNativeName;
  platform::Ref<VLabelTTF> m_pWinPercent;
  platform::Ref<VLabelTTF> m_pMatchPoint;
  platform::Ref<VLabelTTF> m_pLevel;
  platform::Ref<VLabelTTF> m_pGold;
  platform::Ref<VLabelTTF> m_pCharm;
  platform::Ref<VImage> m_pBuff;
  platform::Ref<VLabelTTF> m_pBuffDes;
  platform::Ref<VImage> m_pTips;
  std::string m_sBuffFile;
};
