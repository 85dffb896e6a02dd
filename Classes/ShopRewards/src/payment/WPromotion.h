/*
 * Declares a pop-up for one server-defined offer. A request stores the goods it asks about, and
 * the reply moves them to the offer along with texts and status, so that the OK button buys what
 * the texts describe.
 */
#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VLabelBMFont;

// The lobby's special offer: a server-defined price, value and gold for the
// goods the promotion's quick-pay point selects; OK buys exactly that.
class WPromotion : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wPromotion";
  static constexpr int kStatusOpen = 1;
  // Longest request address accepted, in bytes and without a terminator.
  static constexpr std::size_t kLongestUrl = 199;

  static WPromotion* create();
  WPromotion();
  ~WPromotion() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void getPromotionMsg();
  void onHttpGetPromotionMsgCompleted(const platform::HttpResponse& response);
  // Opens the window only if the last reply had kStatusOpen, so it can be called at any time.
  void show();
  void onBtnOKClicked(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);

  bool isRequestPending() const { return m_bRequestPending; }
  int status() const { return m_nStatus; }
  const std::string& priceText() const { return m_sPrice; }
  const std::string& valueText() const { return m_sValue; }
  const std::string& goldText() const { return m_sGold; }
  // The goods the shown offer buys.
  const std::string& offerChannel() const { return m_sOfferChannel; }
  int offerGoodsId() const { return m_nOfferGoodsId; }

 private:
  void buildControls();

  std::string m_sXmlUrl;
  std::string m_sPrice;
  std::string m_sValue;
  std::string m_sGold;
  // 0 from the start of a request until its reply has been read.
  int m_nStatus = 0;
  // True from an accepted request until its callback starts.
  bool m_bRequestPending = false;
  std::string m_sOfferChannel;
  int m_nOfferGoodsId = 0;
  // Goods of the latest request; they become the offer only when its reply parses.
  std::string m_sAskedChannel;
  int m_nAskedGoodsId = 0;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnOK;
  platform::Ref<VWindow> m_pDescBack;
  platform::Ref<VLabelBMFont> m_pLbPrice;
  platform::Ref<VLabelBMFont> m_pLbValue;
  platform::Ref<VLabelBMFont> m_pLbGold;
};
