#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VRichText;
class VUIManager;

// The settings window's help page: how the two mahjong games are played
// and scored, on two rules tabs, and the frequently asked questions on a
// third. The texts come from the configuration's "strings".
class WHelp : public VPopupWnd {
 public:
  static constexpr const char* kNavigateLayout = "WHelp";
  static constexpr int kRulesTabs = 2;
  // The build whose help texts are its own.
  static constexpr int kOwnTextsVerType = 7;

  static WHelp* create();
  WHelp();
  ~WHelp() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void onCbxRulesClick(VControl* sender, platform::Point at);
  void onCbxFAQClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* sender);
  void registeControls(VUIManager* layer);

  VCheckBox* rulesTab(int index) const { return m_apCbxRules[index].get(); }
  VCheckBox* faqTab() const { return m_pCbxFAQ.get(); }
  VRichText* rulesText(int index) const { return m_apRtRules[index].get(); }
  VRichText* faqText() const { return m_pRtFAQ.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  // The markup each text was given; empty before the layout was read.
  const std::string& rulesMarkup(int index) const { return m_asRules[index]; }
  const std::string& faqMarkup() const { return m_sFAQ; }

 private:
  void selectRules(int index);
  void selectFAQ();
  void setTexts();

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VImage> m_pTitle;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VCheckBox> m_apCbxRules[kRulesTabs];
  platform::Ref<VRichText> m_apRtRules[kRulesTabs];
  platform::Ref<VCheckBox> m_pCbxFAQ;
  platform::Ref<VRichText> m_pRtFAQ;
  std::string m_asRules[kRulesTabs];
  std::string m_sFAQ;
};
