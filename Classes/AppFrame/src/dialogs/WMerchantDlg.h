/*
 * Declares a popup that keeps its parts in counted references and shares one time stamp between
 * showing, hiding and drawing.
 */
#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VImage;
class VLabelTTF;
class VRichText;

// The dialog whose text the server sends; the commands in its text answer
// the server (through the shared rich-text command handler).
class WMerchantDlg : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wMerchantDlg";
  static constexpr const char* kNavigateLayout = "WMerchantDlg";
  static constexpr std::uint8_t kDimOpacity = 64;  // 0.25 of full
  static constexpr unsigned kZoomMs = 200;

  static WMerchantDlg* create();
  WMerchantDlg();
  ~WMerchantDlg() override;
  bool init() override;

  // Either argument may be null and is then shown as empty.
  void merchantSay(const char* name, const char* text);
  void hide();
  // True from hide until the next showing; a plain setVisible(false) does not set it.
  bool isClosing() const { return m_bClosing; }
  VButton* closeButton() const { return m_pBtnCancel.get(); }
  VRichText* message() const { return m_pMsg.get(); }

  void onCloseClicked(VControl* sender, platform::Point at);

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

 private:
  void buildControls();

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VWindow> m_pWindowName;
  platform::Ref<VLabelTTF> m_pLbNpcName;
  platform::Ref<VButton> m_pBtnCancel;
  platform::Ref<VRichText> m_pMsg;
  // Time of the last showing or of the last hide, whichever came later; the zoom counts from it.
  unsigned m_nShownAt = 0;
  bool m_bClosing = false;
  // Place of m_pBack as the layout gives it, kept because the zoom is applied to the panel.
  platform::Point m_ptBackLayout;
};
