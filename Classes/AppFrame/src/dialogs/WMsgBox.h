#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "AppFrame/dialogs/MsgInfo.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VRichText;
class VUIManager;

// The one queued modal message box. Messages are shown one at a time in the
// order they were asked for; the box covers the screen so that a touch beside
// its panel still reaches it.
class WMsgBox : public VPopupWnd {
 public:
  enum ModalResult : int { kResultOutside = 0, kResultOk = 1, kResultCancel = 2 };
  static constexpr const char* kSection = "MsgBox";
  static constexpr const char* kNavigateLayout = "WMsgBox";
  // The back key is not taken for an answer this soon after showing.
  static constexpr unsigned kBackKeyGraceMs = 500;
  static constexpr unsigned kZoomMs = 200;
  static constexpr unsigned kZoomWatchMs = 3000;

  static WMsgBox* create();
  WMsgBox();
  ~WMsgBox() override;
  bool init() override;

  // Queues a message; shows it at once when the box is hidden. A text longer
  // than 511 bytes is refused with a log line.
  void showMsg(const char* text, bool ok, bool cancel, VSenderCallback callback = {}, int autoCloseMs = 0,
               int okImage = -1, int cancelImage = -1);
  template <class T>
  void showMsg(const char* text, bool ok, bool cancel, T* target, void (T::*member)(VControl*), int autoCloseMs = 0,
               int okImage = -1, int cancelImage = -1) {
    showMsg(text, ok, cancel, VSenderCallback(target, member), autoCloseMs, okImage, cancelImage);
  }
  int getModalResult() const { return m_nModalResult; }
  std::size_t queuedCount() const { return m_queue.size(); }
  const std::string& shownText() const { return m_sShownText; }

  void onBtnClicked(VControl* sender, platform::Point at);
  void onBackClicked(VControl* sender, platform::Point at);
  void onKeypadBackClicked(VUIManager* layer);
  int onWBackNavigate(VControl* sender, int key);
  // Takes the shown message down without an answer: its callback is not
  // run, and the next queued message, if any, comes up.
  void dismissShownMessage();

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void setColor(platform::Color3B color) override;
  void visit() override;

  VButton* okButton() const { return m_pBtnOK.get(); }
  VButton* cancelButton() const { return m_pBtnCancel.get(); }
  VWindow* mainWindow() const { return m_pBack.get(); }

 protected:
  // Runs each time a queued message comes up, after its text is in place.
  virtual void onMessageShown() {}
  // Names the box's controls for the remote and applies its layout; a box
  // with other buttons names its own.
  virtual void registerWithNavigation();

 private:
  void buildControls();
  void displayFirst();
  void applyCaptions(const msgInfo& info);
  void placeOkButton(bool alone);
  void rememberNavigateLayout(VUIManager* layer);
  void registerKeys();
  void releaseKeys();
  void answer(int result);
  void autoClose();
  void zoomIn(unsigned elapsed);
  unsigned elapsedSinceShown() const;
  void onKeypadMenuClicked(VUIManager*) {}
  static std::vector<std::string> readCaptionList(platform::Dictionary* section, const char* key);

  platform::Ref<VWindow> m_pWindowName;
  platform::Ref<VWindow> m_pWinNameBack;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VButton> m_pBtnOK;
  platform::Point m_ptOkLayout;
  platform::Ref<VButton> m_pBtnCancel;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VRichText> m_pMsg;
  int m_nModalResult = kResultCancel;
  VSenderCallback m_selector;
  unsigned m_nShownAt = 0;
  int m_nAutoCloseMs = 0;
  bool m_bAutoClose = false;
  std::vector<std::string> m_okCaptions;
  std::vector<std::string> m_cancelCaptions;
  std::deque<std::unique_ptr<msgInfo>> m_queue;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pSeparate;
  std::string m_sPreviousLayoutName;
  // The layer the back and menu keys were given to: the scene may have
  // changed by the time the box is answered.
  platform::Weak<VUIManager> m_pKeyLayer;
  std::string m_sShownText;
  platform::Point m_ptBackLayout;
};
