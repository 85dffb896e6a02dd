#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;
class VLabelBMFont;
class VLabelTTF;
class VRichText;

// The in-table treasure-box button: counts the games still needed, jumps
// while a box is ready, and opens the prize window then.
class WTreasureBoxPlay : public VWindow {
 public:
  static constexpr const char* kSection = "wTreasureBoxPlay";
  static constexpr const char* kAllTakenText = "今日已领完！";
  static constexpr const char* kGamesLeftFormat = "还剩%d局牌局，即可获得一次开宝箱机会，开箱抽取手气值、电话卡碎片！";
  static constexpr const char* kFirstHint = "每完成10局牌局，即可获得一次开宝箱机会，开箱抽取手气值、电话卡碎片！";
  static constexpr float kOneDigitX = 25;
  static constexpr float kTwoDigitsX = 18;
  static constexpr float kCountY = -15;

  static WTreasureBoxPlay* create(int style);
  WTreasureBoxPlay();
  ~WTreasureBoxPlay() override;
  bool initWithStyle(int style);
  void setVisible(bool visible) override;
  void visit() override;
  bool isInRange(platform::Point local) override;

  void showPlayCount();
  void showBox(bool visible);
  void showBoxAction();
  void stopBoxAction();
  void onBtnTreasureBoxClick(VControl* sender, platform::Point at);
  void checkUsefulRange();
  // Asks the box to start jumping at the next frame.
  void askForAction() { m_bActionAsked = true; }

  bool isActionRunning() const { return m_bActionRunning; }
  VButton* boxButton() const { return m_pBtnBBox.get(); }
  VLabelBMFont* countLabel() const { return m_pLbCount.get(); }
  VWindow* noGiftHint() const { return m_pNoGiftHint.get(); }
  VRichText* noGiftHintText() const { return m_pRtNoGiftHint.get(); }
  VLabelTTF* goldLabel() const { return m_pLbGold.get(); }
  VImage* hint() const { return m_pImgHint.get(); }
  VImage* hint2() const { return m_pImgHint2.get(); }

 private:
  void buildControls();
  void readLayout(platform::Dictionary* section);
  void setBoxPicture(bool open);

  int m_nStyle = 0;
  bool m_bActionAsked = false;
  bool m_bActionRunning = false;
  bool m_bShowsOpen = false;
  platform::Point m_boxPosition;
  std::string m_sOpenPicture;
  std::string m_sClosedPicture;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pBack1;
  platform::Ref<VImage> m_pImgBoxLight;
  platform::Ref<VButton> m_pBtnBBox;
  platform::Ref<VLabelTTF> m_pLbGold;
  platform::Ref<VImage> m_pImgGoldFrame;
  platform::Ref<VImage> m_pImgGold;
  platform::Ref<VImage> m_pImgHint;
  platform::Ref<VLabelBMFont> m_pLbCount;
  platform::Ref<VImage> m_pImgHint2;
  platform::Ref<VWindow> m_pNoGiftHint;
  platform::Ref<VRichText> m_pRtNoGiftHint;
  platform::Ref<VWindow> m_pStyleB;
};
