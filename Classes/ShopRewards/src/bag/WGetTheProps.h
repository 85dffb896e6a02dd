#pragma once

#include <deque>
#include <string>

#include "Platform/core/Ref.h"
#include "ShopRewards/bag/ADDITME.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VImage;
class VLabelTTF;

// Tells the player that items arrived: ordinary items queue up and play one
// after another in an animated banner; two keepsakes are listed instead in
// a box that stays until the player closes it.
class WGetTheProps : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WGetTheProps";
  static constexpr const char* kStarterPack = "1级大礼包";
  static constexpr const char* kMedal = "墨竹湾纪念勋章";
  static constexpr const char* kItemPicture = "pic/iphone/common/Items/%d.png";
  static constexpr float kBackStartX = 1475;
  static constexpr float kTitleStartX = -137;
  static constexpr unsigned kClosingMs = 500;

  static WGetTheProps* create();
  static WGetTheProps* shared();
  WGetTheProps();
  ~WGetTheProps() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  void setProps(const ADDITME& notice);
  void onBtnCloseBoxClick(VControl* sender, platform::Point at);
  void StartPlay();
  void setItemValue();
  void ActionComplete();
  void MoveLight();
  void LateOverComplete();

  const std::deque<ADDITME>& queue() const { return m_queue; }
  bool isPlaying() const { return m_bPlaying; }
  bool isClosing() const { return m_bClosing; }
  VWindow* promptBox() const { return m_pPromptBox.get(); }
  VLabelTTF* promptLabel() const { return m_pLbNameInBox.get(); }
  VLabelTTF* nameLabel() const { return m_pLbName.get(); }
  VLabelTTF* numberLabel() const { return m_pLbNumber.get(); }
  VImage* background() const { return m_pImgBg.get(); }
  VImage* itemPicture() const { return m_pItem.get(); }

 private:
  void buildControls();
  void showInBox(const ADDITME& notice);

  std::deque<ADDITME> m_queue;
  bool m_bPlaying = false;
  bool m_bClosing = false;
  unsigned m_nFinishedAt = 0;
  platform::Size m_bgSize;
  platform::Point m_ptBg;
  platform::Point m_ptTitle;
  platform::Point m_ptItem;

  platform::Ref<VImage> m_pImgBg;
  platform::Ref<VImage> m_pLight1;
  platform::Ref<VImage> m_pLight2;
  platform::Ref<VImage> m_pImgYouget;
  platform::Ref<VLabelTTF> m_pLbName;
  platform::Ref<VLabelTTF> m_pLbNumber;
  platform::Ref<VImage> m_pItem;
  platform::Ref<VWindow> m_pPromptBox;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VButton> m_pBtnCloseBox;
  platform::Ref<VImage> m_pImgTitleInBox;
  platform::Ref<VImage> m_pImgValueInBox;
  platform::Ref<VImage> m_pImgIconInBox;
  platform::Ref<VLabelTTF> m_pLbNameInBox;
};
