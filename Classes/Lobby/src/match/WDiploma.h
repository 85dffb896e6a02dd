#pragma once

#include <cstdint>
#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VRichText;

// The award at the end of a match: the server's text over a dimmed screen,
// zooming in from its centre, with sharing (with a share prize when one was
// granted) and the casino mini-games.
class WDiploma : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wDiploma";
  static constexpr const char* kWindowName = "WDiploma";
  static constexpr unsigned kZoomMs = 200;
  static constexpr std::uint8_t kDimOpacity = 191;  // 0.75 of full
  static constexpr int kSharePointWithPrize = 1;
  static constexpr int kSharePointWithoutPrize = 4;
  static constexpr int kVariantWithoutShare = 7;

  // The one window, made on first use and kept.
  static WDiploma* singleton();
  static WDiploma* create();
  WDiploma();
  ~WDiploma() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void show(const char* text);
  void registeControls();
  // The share-prize message arms the next diploma's share prize.
  void setSharePrize(int kind, const std::string& name, int amount);

  void onBtnClicked(VControl* sender, platform::Point at);
  void onShareClicked(VControl* sender, platform::Point at);
  void onBtnMiniGameClick(VControl* sender, platform::Point at);
  void setVisible(bool visible) override;
  void visit() override;

  // The window's scale e milliseconds after it was shown.
  static float zoomScale(unsigned elapsedMs);

  std::uint16_t m_wMatchID = 0;
  bool m_bCanShare = false;
  int m_nShareKind = 0;
  std::string m_sShareName;
  int m_nShareAmount = 0;

  VButton* shareAndPickButton() const { return m_pBtnShareAndPick.get(); }
  VButton* shareButton() const { return m_pBtnShare.get(); }
  VButton* closeButton() const { return m_pBtnCancel.get(); }
  VRichText* message() const { return m_pMsg.get(); }
  bool hasShareButtons() const { return m_bShareButtons; }

 private:
  platform::Ref<VButton> m_pBtnCancel;
  platform::Ref<VRichText> m_pMsg;
  platform::Ref<VButton> m_pBtnShareAndPick;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<VButton> m_pBtnTiger;
  platform::Ref<VButton> m_pBtnBlackJack;
  bool m_bShareButtons = false;
  unsigned m_nShownAt = 0;
  platform::Point m_ptLaidOut;
  platform::Size m_szLaidOut;
};
