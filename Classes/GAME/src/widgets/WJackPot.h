/*
 * Declares a panel that holds the last values it was given next to the controls that show them.
 * setJackPot and setWinBet fill the values and redraw, while updateJackPot and showWinBet redraw
 * from what is stored. The controls are made in init, so nothing that draws may be called before
 * it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/windows/VWindow.h"

// The room's jackpot panel: the pool, the room's bet, an automatic-bet
// switch and, behind the info button, the last big win.
class WJackPot : public VWindow {
 public:
  static constexpr const char* kSection = "WJackPot";

  static WJackPot* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  // The pool message of the server.
  void setJackPot(std::uint32_t amount, std::uint8_t maxBet, std::uint8_t bet);
  // The last big win of the room.
  void setWinBet(const std::string& nickname, int rate, int amount);
  void updateJackPot();
  void showWinBet();
  void setAutoBet(bool on);
  // Affects the whole panel; the info window keeps its own visibility, toggled by the info button.
  void setVisible(bool visible) override;

  std::uint32_t getJackPot() const { return m_dwJackPot; }
  std::uint8_t getCurrentBet() const { return m_btCurBet; }
  VLabelTTF* getTotalLabel() const { return m_pTotalGold.get(); }
  VLabelTTF* getHintLabel() const { return m_pHint.get(); }
  VRichText* getWinText() const { return m_pWinMsg.get(); }
  VWindow* getInfoWindow() const { return m_pInfo.get(); }
  VCheckBox* getAutoBetBox() const { return m_pAutoBet.get(); }
  VCheckBox* getBetBox() const { return m_pBet.get(); }
  // Holds the raw nickname, so it must be neutralised before it goes into a rich text control.
  const std::string& getWinSentence() const { return m_sWinText; }

 private:
  void onBtnInfoClick(VControl* sender, platform::Point at);
  void onBtnBetClick(VControl* sender, platform::Point at);
  void onChkAutoBetClick(VControl* sender, platform::Point at);

  std::uint32_t m_dwJackPot = 0;
  std::uint8_t m_btMaxBet = 0;
  // Zero means no bet, which ticks m_pBet.
  std::uint8_t m_btCurBet = 0;
  std::string m_sWinner;
  int m_nWinRate = 0;
  int m_nWinAmount = 0;
  std::string m_sWinText;
  platform::Ref<VCheckBox> m_pBet;
  platform::Ref<VButton> m_pBtnInfo;
  platform::Ref<VCheckBox> m_pAutoBet;
  platform::Ref<VLabelTTF> m_pTotalGold;
  // Parent of m_pInfoBack and, through it, of the hint and win labels; hidden until the info
  // button is clicked.
  platform::Ref<VWindow> m_pInfo;
  platform::Ref<VWindow> m_pInfoBack;
  platform::Ref<VLabelTTF> m_pHint;
  platform::Ref<VRichText> m_pWinMsg;
};
