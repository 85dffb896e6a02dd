#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/rewards/GOODS.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VListView;
class VWindow;
class TiXmlDocument;

// The seven-day login gift: seven day cells, the days already collected
// checked, today's cell animated while it can be picked, and a play button
// once the gift is taken. The service keeps the cycle; the window asks for
// today's day, loads the gift list and picks.
class WLoginGift : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wLoginGift";
  static constexpr const char* kNavigateLayout = "WLoginGift";
  static constexpr std::size_t kDays = 7;
  enum Op : int { kOpQuery = 0, kOpPick = 1, kOpXml = 3 };
  enum Tag : int { kTagGiftImage = 20, kTagCheckMark = 30, kTagDayName = 40, kTagAmount = 41 };

  static WLoginGift* create();
  static WLoginGift* shared();
  WLoginGift();
  ~WLoginGift() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // False when nothing was sent.
  bool httpRequest(int op, bool showWaiting);
  void httpResponse(const platform::HttpResponse& response);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void onBtnPickClick(VControl* sender, platform::Point at);
  void onBtnToPlayClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onTodayTouched(VControl* sender, platform::Point at);
  // Replaces the goods from the document; false when it has no "goods".
  bool loadGoodsListFromXML(const TiXmlDocument& document);
  void onMsgBoxResult(VControl* sender);
  void onBtnPickFocus(VControl* sender);
  // At login: the picked mark goes and today's day is asked again.
  void queryAtLogin();

  std::uint8_t day() const { return m_btDay; }
  const std::vector<GOODS>& goods() const { return m_vGoods; }
  VListView* list() const { return m_pList.get(); }
  VButton* pickButton() const { return m_pBtnPick.get(); }
  VButton* playButton() const { return m_pBtnToPlay.get(); }
  VWindow* todayCell() const { return m_pToday.get(); }
  platform::KeyframeAnimation* todayAnimation() const { return m_pAnimation.get(); }
  // The cell of a day (0 to 6), or null before the cells were built.
  VWindow* cell(std::size_t index) const;

  bool m_bPickedToday = false;
  bool m_bGoodsLoaded = false;

 private:
  void buildControls();
  void handleQuery(const std::string& body);
  void handleXml(const std::string& body);
  void handlePick(const std::string& body);
  void readWindowLayout(platform::Dictionary* section);
  void readAnimation(platform::Dictionary* section);
  bool buildCells(platform::Dictionary* section);
  VWindow* buildCell(platform::Dictionary* section, std::size_t index, bool& ok);
  void markToday(VWindow* cell);
  void registerWithNavigation();
  std::string address(platform::Dictionary* section, int op) const;

  platform::Ref<VWindow> m_pRoot;
  platform::Ref<VListView> m_pList;
  platform::Ref<VButton> m_pBtnPick;
  platform::Ref<VButton> m_pBtnToPlay;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VWindow> m_pToday;
  platform::Ref<platform::KeyframeAnimation> m_pAnimation;
  std::vector<platform::Ref<VWindow>> m_vCells;
  std::vector<GOODS> m_vGoods;
  std::uint8_t m_btDay = 0;
  bool m_bWindowLaidOut = false;
};
