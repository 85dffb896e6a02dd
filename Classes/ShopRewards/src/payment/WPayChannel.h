/*
 * Declares a pop-up with two views on one window: a list of pay channels for a goods group and a
 * prepaid card form. showPayChannel opens the first and payWithZEBCard the second, and each hides
 * what belongs to the other. The window keeps layout sizes and controls, while channels, goods and
 * orders stay with the shop and its catalogue.
 */
#pragma once

#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VEditBox;
class VImage;
class VLabelTTF;
class VListItem;
class VListView;
class VRichText;
struct PAYCHANNEL;
struct PAYSHOPITEM;

// The pop-up in which the player picks how to pay for one goods group: one
// cell per loaded pay channel that sells it, with the channel's icon, the
// group's description on that channel and its price. It also holds the
// brand prepaid card's input panel.
class WPayChannel : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WPayChannel";
  static constexpr const char* kDefaultIcon = "pic/iphone/common/BagShop/zhifu.png";
  static constexpr const char* kNotForSale = "对不起，本商品暂时无法购买，敬请原谅！";
  static constexpr const char* kCardNumberMissing = "请输入卡号！";
  static constexpr const char* kCardPasswordMissing = "请输入卡密码！";
  static constexpr const char* kCardCharging = "正在充值，请稍候...";
  static constexpr const char* kCardTag = "zebCard";
  static constexpr const char* kChoosePrompt = "请选择支付方式";
  static constexpr const char* kCardDescription = "请输入充值卡的卡号与密码，然后点击确认充值。";
  static constexpr const char* kCardZeros = "00000000000000000000000000000000";
  // Multiplier that packs group and entry into a button's user value; 20005 means group 2, entry
  // 5.
  static constexpr int kCellValueGroupUnit = 10000;
  // Up to this many channels spread over the full list width; from 5 on, the layout's columns set
  // the width.
  static constexpr int kSharedWidthUpTo = 4;
  static constexpr int kCardFieldLength = 20;
  // Both minimum lengths are compared with the byte size of the input and are themselves accepted.
  static constexpr std::size_t kShortestCardNumber = 8;
  static constexpr std::size_t kShortestCardPassword = 4;

  static WPayChannel* create();
  static WPayChannel* shared();
  WPayChannel();
  ~WPayChannel() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void hide();

  void showPayChannel(int group);
  void onChannelGoodsClick(VControl* sender, platform::Point at);
  void onBtnChooseCloseClick(VControl* sender, platform::Point at);

  void payWithZEBCard(VControl* sender, platform::Point at);
  // True shows the panel and false hides it; either builds it first if needed.
  void initZEBCard(bool show);
  void closeZEBCard();
  void cleanCardData();
  void onBtnCardInputOk(VControl* sender, platform::Point at);
  bool isCardShown() const;

  VListView* channelList() const { return m_pList.get(); }
  // Null until the card panel has been built, as is the password box.
  VEditBox* cardNumberBox() const { return m_pEdCardNo.get(); }
  VEditBox* cardPasswordBox() const { return m_pEdCardPswd.get(); }
  const std::string& title() const { return m_sTitle; }

 private:
  // index is the cell's place on screen, position the channel's place in the shop's list; the two
  // differ once a channel was left out.
  void addChannelCell(int index, int position, int group, int entry, platform::Size cell);
  VListItem* rowForCell(int index, platform::Size cell);
  void addCellParts(VButton* button, platform::Dictionary* cells, const PAYCHANNEL& channel, const PAYSHOPITEM& goods);
  void buildCardPanel(platform::Dictionary* section);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pTitleBack;
  platform::Ref<VLabelTTF> m_pTitleName;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VLabelTTF> m_pLbGoodsName;
  platform::Ref<VWindow> m_pGoodsName;
  platform::Ref<VListView> m_pList;
  // Derived from the layout in readFromPlist: the list's width divided by its columns, and the
  // item height.
  platform::Size m_listItemSize;
  platform::Size m_listContentSize;
  // Name of the last named group shown; the card view does not change it.
  std::string m_sTitle;

  // This and the four controls below stay null until buildCardPanel runs.
  platform::Ref<VWindow> m_pCardPanel;
  platform::Ref<VEditBox> m_pEdCardNo;
  platform::Ref<VEditBox> m_pEdCardPswd;
  platform::Ref<VRichText> m_pCardDesc;
  platform::Ref<VButton> m_pBtnCardOk;
};
