#pragma once

#include <cstdint>
#include <string>

#include "AppFrame/dialogs/WMsgBox.h"
#include "Platform/core/Ref.h"

class VButton;

// The relief box: the message box with five buttons of its own (buy, pick,
// don't share, share, cancel) that offers relief gold, a purchase or a share
// bonus, and keeps the relief state the game server last reported. The
// relief answers of the server are read against m_btRequest.
class WReliefMsgBox : public WMsgBox {
 public:
  enum Request : std::uint8_t { kShowState = 0, kClaimMade = 1, kSilentQuery = 2 };
  enum Choice : int { kChoiceNone = 0, kChoiceBuy = 1, kChoicePick = 2, kChoiceDontShare = 3, kChoiceShare = 4 };
  static constexpr const char* kSection = "wReliefMsgBox";
  static constexpr const char* kNavigateLayout = "Share";
  static constexpr const char* kBuyName = "reliefbtnBuy";
  static constexpr const char* kPickName = "reliefbtnPick";
  static constexpr const char* kNewCancelName = "reliefbtnNewCancel";
  static constexpr int kReliefSharePoint = 2;

  static WReliefMsgBox* create();
  // The shared box, or null before the shared windows exist.
  static WReliefMsgBox* singleton();
  WReliefMsgBox();
  ~WReliefMsgBox() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  virtual void readFromPlistNew(platform::Dictionary* dict, const char* key);

  void showMsg(const char* text, bool showBuy, bool showPick, bool showNewCancel, VSenderCallback callback,
               int autoCloseMs = 0, bool quickPay = false);
  template <class T>
  void showMsg(const char* text, bool showBuy, bool showPick, bool showNewCancel, T* target,
               void (T::*member)(VControl*), int autoCloseMs = 0, bool quickPay = false) {
    showMsg(text, showBuy, showPick, showNewCancel, VSenderCallback(target, member), autoCloseMs, quickPay);
  }
  // The usual box: answered by onReliefMsgClick.
  void showReliefMsg(const char* text, bool showBuy, bool showPick, bool showNewCancel);
  void onReliefBtnClicked(VControl* sender, platform::Point at);
  void onReliefMsgClick(VControl* sender);
  // The claim's result box was answered: the quick seat starts now. Started
  // at once, its room entry would take the box down before it was read.
  void onClaimResultAnswered(VControl* sender);
  // Offers relief with the share bonus when the player is short and claims
  // are left; false (nothing shown) otherwise.
  static bool showWithShare();
  // Sets the buttons from the three counts stored by setButtonCounts.
  void showButton();
  void setButtonCounts(int buy, int pick, int newCancel);
  // The share bonus the game server offers with relief.
  void armShare(const std::string& unit, int bonus) {
    m_bShareOpen = true;
    m_sShareUnit = unit;
    m_nShareBonus = bonus;
  }

  // Sends the relief request with the given meaning of its answer.
  static void sendQuery(Request meaning);
  static void sendClaim();

  int choice() const { return m_nChoice; }
  VButton* buyButton() const { return m_pBtnBuy.get(); }
  VButton* pickButton() const { return m_pBtnPick.get(); }
  VButton* dontShareButton() const { return m_pBtnDontShare.get(); }
  VButton* shareButton() const { return m_pBtnShare.get(); }
  VButton* newCancelButton() const { return m_pBtnNewCancel.get(); }
  // The message box's text, found by its layout key.
  VControl* messageText() const;

  std::uint8_t m_btRequest = kShowState;
  std::int32_t m_nThreshold = 0;
  std::int32_t m_nAmount = 0;
  std::uint8_t m_btTotal = 0;
  std::uint8_t m_btLeft = 0;
  bool m_bShareOpen = false;
  std::string m_sShareUnit;
  std::int32_t m_nShareBonus = 0;
  bool m_bQuickPay = false;
  int m_nChoice = kChoiceNone;

 private:
  void buildButtons();
  void setButtons(bool showBuy, bool showPick, bool showNewCancel);
  void registerWithNavigation() override;

  VSenderCallback m_reliefCallback;
  platform::Ref<VButton> m_pBtnBuy;
  platform::Ref<VButton> m_pBtnPick;
  platform::Ref<VButton> m_pBtnDontShare;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<VButton> m_pBtnNewCancel;
  int m_nButtonBuy = 0;
  int m_nButtonPick = 0;
  int m_nButtonNewCancel = 0;
};
