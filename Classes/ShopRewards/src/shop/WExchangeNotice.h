#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;
class VLabelTTF;
class VRichText;
class WExchange;

// The prize exchange's confirmation: what the prize costs, what is left or
// missing, and OK (enough love points) or a way to learn how to earn more.
class WExchangeNotice : public VWindow {
 public:
  static constexpr const char* kSection = "WExchangeNotice";
  static constexpr const char* kColourForm = "<C=$0000FF>%s</>";

  static WExchangeNotice* create(WExchange* owner);
  WExchangeNotice();
  ~WExchangeNotice() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

  void show(const std::string& name, int balance, int remaining, std::uint16_t goodsId);
  void setStrMsg(const std::string& name, int balance, int remaining);
  // Replaces the first placeholder in the working text; outside text is
  // inserted as it stands, never scanned for further placeholders.
  bool replace(const std::string& placeholder, const std::string& text);
  void setStrTips(const std::string& text);
  void onBtnOKClick(VControl* sender, platform::Point at);
  void onBtnPayClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);

  std::uint16_t goodsId() const { return m_wGoodsId; }
  const std::string& message() const { return m_sMsg; }
  VButton* buyButton() const { return m_pBtnBuy.get(); }
  VButton* okButton() const { return m_pBtnOk.get(); }
  void setTemplates(const std::string& enough, const std::string& short_);

 private:
  void buildControls();

  platform::Weak<WExchange> m_pOwner;
  std::uint16_t m_wGoodsId = 0;
  std::string m_sMsg0;
  std::string m_sMsg1;
  std::string m_sMsg;
  // The places of the texts put in so far: placeholders are only looked for
  // outside them.
  std::vector<std::pair<std::size_t, std::size_t>> m_inserted;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnBuy;
  platform::Ref<VButton> m_pBtnOk;
  platform::Ref<VRichText> m_pRtMsg;
  platform::Ref<VLabelTTF> m_pLbTips;
};
