#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VImage;
class VWindow;

// The overlay that slides over the table while the server plays for the
// player. It takes the table's touches but leaves the table's auto-play
// button usable; closing it asks the server to stop.
class WAutoOutCard : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wAutoOutCard";
  static constexpr const char* kWindowName = "WAutoOutCard";

  static WAutoOutCard* create();
  WAutoOutCard();
  ~WAutoOutCard() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void show();
  void hide();
  void onBtnCloseClick(VControl* sender, platform::Point at);
  // The close action (back key) also asks the server to stop.
  void onClose() override;
  bool isInRange(platform::Point local) override;

  bool isShown() const { return m_bShown; }
  VWindow* back() const { return m_pBack.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }

 private:
  void stopPictures();
  void keepAutoPlayButtonUsable();
  void leaveLayer();

  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pGirl;
  platform::Ref<VImage> m_pRelaxHint;
  bool m_bShown = false;
  bool m_bButtonPlaceKept = false;
  platform::Point m_ptAutoButton;
  platform::Point m_ptGirl;
};
