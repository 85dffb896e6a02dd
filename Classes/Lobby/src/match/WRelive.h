#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VListView;
class VRichText;
class VUIManager;
class VWindow;

// The offer to stay in a match after being knocked out: pay one of the
// options (a bag item or the first currency) or take the free relive,
// within the seconds given. The window answers by itself, with a refusal,
// when the time runs out.
class WRelive : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wRelive";
  static constexpr const char* kWindowName = "WRelive";
  static constexpr int kQuickPayPoint = 4;

  static WRelive* create();
  WRelive();
  ~WRelive() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void show(unsigned char seconds, unsigned char timesLeft, const int* costs, const std::vector<std::string>& names);
  void show(const char* text);
  void registeControl(VUIManager* layer);

  void onBtnClicked(VControl* sender, platform::Point at);
  void onCbxClicked(VControl* sender, platform::Point at);
  void feeItemOnFocus(VControl* sender);
  void setVisible(bool visible) override;
  void visit() override;

  // The hint for the times left and the seconds, from the layout's format
  // or the built-in one.
  std::string hintText(int timesLeft, int seconds) const;

  // Read by the tests.
  const std::vector<std::string>& optionNames() const { return m_asNames; }
  const std::vector<int>& optionCosts() const { return m_anCosts; }
  VButton* okButton() const { return m_pBtnOk.get(); }
  VButton* cancelButton() const { return m_pBtnCancel.get(); }
  VListView* optionList() const { return m_pLvFeeItem.get(); }
  VCheckBox* optionBox(int row) const;
  VLabelTTF* optionLabel(int row) const;
  VRichText* hint() const { return m_pMsg.get(); }
  int answersSent() const { return m_nAnswers; }

 private:
  void addFreeRow();
  void addOptionRow(int index, bool usable);
  int checkedRow() const;
  void answer(int choice);
  bool isFirstCurrency(const std::string& name) const;

  platform::Ref<VWindow> m_pWBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VImage> m_pImgRelivePrice;
  platform::Ref<VRichText> m_pMsg;
  platform::Ref<VButton> m_pBtnOk;
  platform::Ref<VButton> m_pBtnCancel;
  platform::Ref<VListView> m_pLvFeeItem;
  platform::Ref<VWindow> m_pWBackMiddle;
  std::vector<platform::Ref<VCheckBox>> m_apBoxes;
  std::vector<platform::Ref<VLabelTTF>> m_apLabels;
  std::string m_sCbxFileUp;
  std::string m_sCbxFileDown;
  std::string m_sCbxFileFocus;
  std::string m_sHintFormat;
  platform::Ref<platform::Dictionary> m_pFeeStyle;
  std::vector<std::string> m_asNames;
  std::vector<int> m_anCosts;
  unsigned m_nTimeOutMs = 0;
  unsigned m_nShownAt = 0;
  int m_nAnswers = 0;
};
