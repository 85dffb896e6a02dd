#pragma once

#include <deque>
#include <string>
#include <vector>

#include "AppFrame/dialogs/WMsgBox.h"
#include "Platform/core/Ref.h"
#include "ShopRewards/payment/QUICKPAYCHANNEL.h"
#include "ShopRewards/payment/QuickPayOffer.h"

class VImage;
class VLabelTTF;
class VRichText;
struct PAYSHOPITEM;

// Shows a quick-pay offer: a title line, the offer text, the goods picture,
// OK and Cancel, and a button for each other pay channel that sells the
// same goods, so that the player can pay another way at once.
class WQuickPayMsgBox : public WMsgBox {
 public:
  static constexpr const char* kSection = "wQuickPayMsgBox";
  static constexpr const char* kOtherChannelsCaption = "换种支付方式";
  static constexpr float kButtonGap = 30;

  static WQuickPayMsgBox* create();
  // The shared box, or null before the shared windows exist.
  static WQuickPayMsgBox* shared();
  WQuickPayMsgBox();
  ~WQuickPayMsgBox() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showMsg(const std::string& title, const std::string& text, const std::string& picture, bool ok, bool cancel,
               VSenderCallback callback, int autoCloseMs = 0);
  template <class T>
  void showMsg(const std::string& title, const std::string& text, const std::string& picture, bool ok, bool cancel,
               T* target, void (T::*member)(VControl*), int autoCloseMs = 0) {
    showMsg(title, text, picture, ok, cancel, VSenderCallback(target, member), autoCloseMs);
  }
  // The usual offer: OK and Cancel answered by onQuickPayMsgClick.
  void showOffer(const std::string& title, const std::string& text, const std::string& picture);
  void onQuickPayMsgClick(VControl* sender);
  void onBtnOtherChannelClick(VControl* sender, platform::Point at);

  const std::vector<QUICKPAYCHANNEL>& otherChannels() const { return m_channels; }
  VLabelTTF* otherChannelsLabel() const { return m_pLbChangePayChannel.get(); }
  VRichText* offerText() const { return m_pTxtQuickPayMsh.get(); }
  VImage* picture() const { return m_pImgIcon.get(); }
  const std::string& shownOffer() const { return m_shown.text; }
  std::size_t waitingOffers() const { return m_offers.size(); }

 protected:
  void onMessageShown() override;

 private:
  void buildControls();
  void onOfferAnswered(VControl* sender);
  void hideOtherChannels();
  void placeOtherChannels(const QuickPayment::Selection& chosen);
  bool placeForGroup(const std::string& chosenKey, int chosenId);
  void placeForPrice(const std::string& chosenKey, int chosenId);
  void placeButton(QUICKPAYCHANNEL& record, int goodsId, platform::Point& at);

  platform::Ref<VRichText> m_pTxtQuickPayMsh;
  platform::Ref<VImage> m_pImgIconBack;
  platform::Ref<VImage> m_pImgIcon;
  platform::Ref<VLabelTTF> m_pLbChangePayChannel;
  std::vector<QUICKPAYCHANNEL> m_channels;
  platform::Point m_ptOtherChannel;
  // Offers asked for while another is on screen, in the box's order.
  std::deque<QuickPayOffer> m_offers;
  QuickPayOffer m_shown;
};

// Ascending price.
bool sortByPrice(const PAYSHOPITEM* a, const PAYSHOPITEM* b);
