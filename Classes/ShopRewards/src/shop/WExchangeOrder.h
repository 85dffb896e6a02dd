#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VEditBox;
class VImage;
class VLabelTTF;
class WExchange;

// The delivery form of a prize order: the winner's full name, phone number
// and address, with OK and close. The exchange builds it once and fills it
// for the prize being ordered; what is typed is never logged.
class WExchangeOrder : public VWindow {
 public:
  static constexpr const char* kSection = "wOrder";
  static constexpr int kNameLength = 20;
  static constexpr int kPhoneLength = 15;
  static constexpr int kAddressLength = 120;

  static WExchangeOrder* create(WExchange* owner);
  WExchangeOrder();
  ~WExchangeOrder() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  // Shows the form for the prize, with the fields as they were left.
  void showFor(int itemId, const std::string& prizeName);
  void showHint(const std::string& text);
  void onBtnOkClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);

  int itemId() const { return m_nItemId; }
  VEditBox* nameBox() const { return m_pEdName.get(); }
  VEditBox* phoneBox() const { return m_pEdPhone.get(); }
  VEditBox* addressBox() const { return m_pEdAddress.get(); }
  const std::string& hintText() const;
  const std::string& prizeText() const;

 private:
  void buildControls();
  VEditBox* makeField(const char* placeHolder, int length, bool numeric);

  platform::Weak<WExchange> m_pOwner;
  int m_nItemId = 0;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VLabelTTF> m_pLbPrize;
  // The fields' names and frames; the edit boxes lie over it.
  platform::Ref<VImage> m_pImgForm;
  platform::Ref<VEditBox> m_pEdName;
  platform::Ref<VEditBox> m_pEdPhone;
  platform::Ref<VEditBox> m_pEdAddress;
  platform::Ref<VLabelTTF> m_pLbHint;
  platform::Ref<VButton> m_pBtnOk;
  platform::Ref<VButton> m_pBtnClose;
};
