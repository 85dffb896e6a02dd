#pragma once

#include <cstdint>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelBMFont;
namespace platform {
class Node;
class Texture;
struct Pixels;
}  // namespace platform

// The treasure box's prize window: after enough games the player picks one
// of three boxes and wins gold or phone-card fragments; the other two show
// decoys. It also keeps the box state the game server last sent, which the
// in-table button reads.
class WTreasureBox : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wTreasureBox";
  static constexpr const char* kNavigateLayout = "WTreasureBox";
  static constexpr int kBoxes = 3;
  static constexpr int kPrizeKinds = 5;
  static constexpr int kPhoneCardKind = 4;
  static constexpr int kDecoyKind = 1;
  static constexpr float kBoxSpacing = 220;
  static constexpr long long kAutoCloseMs = 13799;
  static constexpr int kDelayMs = 3000;
  static constexpr int kHintCloseMs = 5000;
  static constexpr const char* kGoldPicture = "pic/iphone/common/Items/40w.png";
  static constexpr const char* kPhoneCardPicture = "pic/iphone/common/Items/2008.png";

  enum State : std::uint8_t { kNoBox = 0, kReady = 1, kAllTaken = 2 };

  static WTreasureBox* create();
  static WTreasureBox* shared();
  WTreasureBox();
  ~WTreasureBox() override;
  bool init() override;
  void setVisible(bool visible) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

  void hide();
  void onBoxClick(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void delayOperate();
  void onDelayDone(VControl* sender) { delayOperate(); }
  void hintMsgBox();
  void boShowHintMsg(bool flag) { m_bShowHint = flag; }
  // A texture whose alpha is each pixel's brightest colour.
  static platform::Ref<platform::Texture> backTransparent(const platform::Pixels& image);
  // Action steps of a box's frame: its number shows, then it floats.
  void numFontVisible(platform::Node* frame);
  void delayVisible(platform::Node* frame);

  // The box state from the game server.
  void setState(std::uint8_t state) { m_btState = state; }
  // Kinds outside the prize table count as gold of kind 0.
  void setPrizeKind(int kind);
  std::uint8_t state() const { return m_btState; }
  int prizeKind() const { return m_nPrizeKind; }
  int prizeAmount(int kind) const;
  // The kinds the boxes show after a pick (the picked one is the prize).
  const int* shownKinds() const { return m_shownKinds; }
  int clickCount() const { return m_nClickCount; }
  bool isPicked() const { return m_bPicked; }
  VCheckBox* box(int index) const { return m_pCbBox[index].get(); }
  VLabelBMFont* numberLabel(int index) const { return m_pLbNum[index].get(); }
  VImage* prizePicture(int index) const { return m_pImgPrize[index].get(); }

  // Games toward the next box, kept here for the in-table button.
  std::uint8_t m_btPlayed = 0;
  std::uint8_t m_btNeeded = 0;

 private:
  void buildControls();
  void resetBoxes();
  void showPrize(int box, int kind);
  void showDecoy(int box, int kind);
  static const char* pictureOf(int kind);
  int boxOf(const platform::Node* frame) const;
  void readBox(platform::Dictionary* section, int index);

  std::uint8_t m_btState = kNoBox;
  int m_nPrizeKind = 0;
  int m_amounts[kPrizeKinds] = {};
  int m_shownKinds[kBoxes] = {};
  bool m_bShowHint = true;
  bool m_bPicked = false;
  long long m_nPickTime = 0;
  int m_nClickCount = 0;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VImage> m_pImgTreasureBox;
  platform::Ref<VImage> m_pImgLottery;
  platform::Ref<VImage> m_pImgHint;
  platform::Ref<VWindow> m_pBoxBack[kBoxes];
  platform::Ref<VCheckBox> m_pCbBox[kBoxes];
  platform::Ref<VImage> m_pImgPrize[kBoxes];
  platform::Ref<VImage> m_pImgFrame[kBoxes];
  platform::Ref<VLabelBMFont> m_pLbNum[kBoxes];
  platform::Ref<VWindow> m_pShade[kBoxes];
  platform::Ref<VButton> m_pBtnLight[kBoxes];
};
