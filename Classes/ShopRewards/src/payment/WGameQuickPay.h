#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;
namespace platform {
class LabelAtlas;
class Node;
}  // namespace platform

// The table's own top-up offer: its quick-pay button opens an offer, and
// after the configured number of poor games in a row the offer opens by
// itself. The small panel beside it confirms or closes.
class WGameQuickPay : public VWindow {
 public:
  static constexpr const char* kSection = "WGameQuickPay";
  static constexpr int kCardCounterPoint = 9;
  static constexpr const char* kOfferText = "现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>";

  static WGameQuickPay* create();
  static WGameQuickPay* shared();
  WGameQuickPay();
  ~WGameQuickPay() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void setColor(platform::Color3B color) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void onbtnOpenNewQuickPayClick();
  void onbtnNewQuickPaySureClick(VControl* sender, platform::Point at);
  void onbtnNewQuickPayCloseClick(VControl* sender, platform::Point at);
  // The after-game check: counts poor games and offers when enough.
  void IsShowNewQuickPayUIAuto();
  void imgActionRepeat(platform::Node* node);

  void setGamePlayNum(int count) { m_nGamePlayNum = count; }
  int getGamePlayNum() const { return m_nGamePlayNum; }
  void setGameCardsNumDevicePlayNum(int count) { m_nCardsNumDevicePlayNum = count; }
  int getGameCardsNumDevicePlayNum() const { return m_nCardsNumDevicePlayNum; }
  int offerGtimes() const { return m_nOfferGtimes; }
  VButton* sureButton() const { return m_pBtnSure.get(); }
  VButton* laterButton() const { return m_pBtnClose.get(); }
  int cardCounterGtimes() const { return m_nCardCounterGtimes; }
  VWindow* panel() const { return m_pNewQuickPay.get(); }

  // The offer point of the table's game type.
  static int offerPoint();

 private:
  void buildControls();
  void noteGtimes();
  platform::LabelAtlas* makeDigits(platform::Dictionary* section, const char* posKey);

  int m_nGamePlayNum = 0;
  int m_nCardsNumDevicePlayNum = 0;
  int m_nOfferGtimes = 0;
  int m_nCardCounterGtimes = 0;
  platform::Ref<VImage> m_pPicture;
  platform::Ref<VWindow> m_pNewQuickPay;
  platform::Ref<VButton> m_pBtnSure;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<platform::LabelAtlas> m_pLaNum;
  platform::Ref<platform::LabelAtlas> m_pLaDesc;
  platform::Ref<VImage> m_pImgShouqi;
};
