#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VEditBox;
class VLabelTTF;
class VListView;
class VRichText;

// The feedback window: a written message, optionally with ready-made
// problem lines ticked from a list, sent once to the feedback service. The
// player is thanked at once; the service's answer is not awaited.
class WFeedback : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wFeedback";
  static constexpr int kMessageBytes = 100;
  // More UTF-8 bytes than this enable the submit button (ten Chinese
  // characters).
  static constexpr std::size_t kShortestMessage = 29;
  static constexpr int kFeedbackKind = 3;
  static constexpr int kPlatform = 2;
  static constexpr const char* kTag = "feedback";

  static WFeedback* create();
  WFeedback();
  ~WFeedback() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void showProblemList();
  void onProblemClick(VControl* sender, platform::Point at);
  void onImeHide(VControl* sender);
  void onBtnSubmitClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void httpRequest(int kind, bool showWaiting);
  void httpResponse(const platform::HttpResponse& response);

  // The quick problems of a "feedback" dictionary: keys "0", "1", ... up
  // to the first missing or empty one.
  static std::vector<std::string> readProblems(platform::Dictionary* feedback);
  // The typed text, then one line per ticked problem, in list order.
  std::string composedMessage() const;
  // The address of a message, or nothing when the format does not fit.
  std::string requestUrl() const;

  VEditBox* messageBox() const { return m_pEdtSuggestion.get(); }
  VButton* submitButton() const { return m_pBtnSubmit.get(); }
  VLabelTTF* accountLabel() const { return m_pLbYourAccount.get(); }
  const std::vector<platform::Ref<VCheckBox>>& problemBoxes() const { return m_problemBoxes; }
  const std::vector<std::string>& problems() const { return m_problems; }
  VListView* problemList() const { return m_pLvProblems.get(); }
  const std::string& urlFormat() const { return m_sUrl; }
  void setUrlFormat(std::string format) { m_sUrl = std::move(format); }

 private:
  platform::Ref<platform::Dictionary> m_pSection;
  std::vector<std::string> m_problems;
  std::vector<platform::Ref<VCheckBox>> m_problemBoxes;
  std::string m_sUrl;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnSubmit;
  platform::Ref<VWindow> m_pTop;
  platform::Ref<VControl> m_pWindowName;
  platform::Ref<VLabelTTF> m_pLbYourAccount;
  platform::Ref<VWindow> m_pMidBack;
  platform::Ref<VEditBox> m_pEdtSuggestion;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VLabelTTF> m_pLbQuickFeedback;
  platform::Ref<VListView> m_pLvProblems;
  platform::Ref<VRichText> m_pRtService;
  bool m_bBuilt = false;
};
