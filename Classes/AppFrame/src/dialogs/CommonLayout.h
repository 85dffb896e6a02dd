#pragma once

#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"

struct COMMANDITEM;
class VControl;
class WFunctionPrompt;
class WAutoOutCard;
class WMerchantDlg;
class WMsgBox;
class WMsgBoxInput;
class WSetup;
class WShop;
class WWaiting;

// Holds the pop-up windows several scenes share, creates each once and keeps
// it for the rest of the run, and offers the services many parts need: the
// waiting box, the message box and the commands of clicked rich texts.
class CommonLayout : public platform::Object {
 public:
  static constexpr const char* kBoxesSection = "CommonBox";

  // Created on first use; null when it could not be set up.
  static CommonLayout* singleton();
  CommonLayout();
  ~CommonLayout() override;
  bool init();

  void showWaiting(const char* text, bool modal);
  void hideWaiting();
  bool isWaitingShown() const;
  // Feature hints: with exclude, any hint of the scene but tag.
  void showPrompt(int sceneType, bool exclude, int tag);
  // Hides the bubble when forced, or when it points at tag.
  void hidePrompt(int tag, bool force);
  void onBtnSetupClick(VControl* sender, platform::Point at);
  void onRichTextItemClicked(VControl* sender, COMMANDITEM* command);

  void updateGoldShow();
  void updateLoveShow();
  void onGameResume();

  platform::Ref<WWaiting> m_pWaiting;
  platform::Ref<WMsgBox> m_pMsgBox;
  // Made and handed over by the lobby scene.
  platform::Ref<WMsgBoxInput> m_pMsgBoxInput;
  platform::Ref<WMerchantDlg> m_pMerchantDlg;
  platform::Ref<WShop> m_pShop;
  platform::Ref<WFunctionPrompt> m_pFunctionPrompt;
  // Made on the first settings click.
  platform::Ref<WSetup> m_pSetup;
  platform::Ref<WAutoOutCard> m_pAutoOutCard;
  std::string m_sFacePath;
  int m_nFaceCount = 0;
  std::string m_asGoldName[4] = {"手气", "墨竹点", "财气", "爱心点"};
  // The open server dialog, named again in its answers.
  int m_nMerchantId = 0;

  // The balance labels are not built yet: their refreshes are counted.
  int goldShows = 0;
  int loveShows = 0;

 private:
  void readAvatarSet();
  void hideHintOf(VControl* sender);
  void openWebLink(const std::string& text);
  void sendSms(const std::string& text);
  void answerMerchant(const std::string& text);
};
