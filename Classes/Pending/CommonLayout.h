#pragma once

#include <string>

#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"

class WMsgBox;
class WShop;

// Stands in for the holder of the shared windows until it is built: the
// currency names, the avatar set, the message box and the shop stand-ins,
// and the waiting box as a flag and a text.
class CommonLayout : public platform::Object {
 public:
  static CommonLayout* singleton();

  void showWaiting(const char* text, bool modal);
  void hideWaiting();
  void showPrompt(int sceneType, bool exclude, int tag) { promptScene = sceneType; }
  void hidePrompt(int tag, bool force) { promptScene = -1; }
  void updateGoldShow();
  void updateLoveShow();
  void onGameResume();

  std::string m_asGoldName[4] = {"手气", "墨竹点", "财气", "爱心点"};
  std::string m_sFacePath;
  int m_nFaceCount = 0;
  platform::Ref<WMsgBox> m_pMsgBox;
  platform::Ref<WShop> m_pShop;

  bool waitingVisible = false;
  std::string waitingText;
  int goldShows = 0;
  int promptScene = -1;
  int loveShows = 0;

 private:
  CommonLayout();
};
