/*
 * Declares the window that stands for one seat at the table and keeps its child controls, seat
 * index and chat state together. Subclasses can override setPlayer() and setMatchOrd(), while the
 * protected helpers and members are shared with them. WPlayerInfo compares getSeatIndex() with its
 * player's seat to tell whether a touch landed on the face it is showing.
 */
#pragma once

#include <cstdint>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

class Player;

// A seated player's face: avatar, nickname, gold (or match points), a rank
// badge in matches and a chat bubble that fades a while after each text.
class WPlayerFace : public VWindow {
 public:
  // The index before a seat is given; m_nSeatIndex starts with it, so 0 stays usable as a real
  // seat.
  static constexpr int kNoSeat = -1;
  static constexpr int kNoRank = -1;
  static constexpr int kChatShowMs = 5000;
  static constexpr int kChatFadeMs = 2000;
  static constexpr int kFirstMatchRoomId = 100;

  static WPlayerFace* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  virtual void setPlayer(Player* player);
  void setVisible(bool visible) override;
  void showChat(const char* text);
  virtual void setMatchOrd(int rank);
  void visit() override;
  // The empty body replaces the inherited handling, so a touch that ends on a face does nothing
  // through this method.
  void doTouchEnd(platform::Point local) override {}

  int getSeatIndex() const { return m_nSeatIndex; }
  // This getter and those below lend raw pointers; the Ref members keep the ownership, so callers
  // must not release the controls.
  VLabelTTF* getGoldLabel() const { return m_pGold.get(); }
  VWindow* getGoldBack() const { return m_pGoldBack.get(); }
  VLabelTTF* getNameLabel() const { return m_pName.get(); }
  VWindow* getChatBack() const { return m_pChatBack.get(); }
  VLabelTTF* getChatLabel() const { return m_pChat.get(); }
  VWindow* getRankWindow() const { return m_pOrd.get(); }
  bool isChatShown() const { return m_bChatShown; }
  platform::Point m_waitPos;
  platform::Point m_readyFlagPos;
  platform::Point m_aniPos;

 protected:
  void refreshGold();
  void fadeChat();
  void readGold(platform::Dictionary* section);
  void leaveTouchesToFace();

  platform::Ref<VWindow> m_pGoldBack;
  platform::Ref<VImage> m_pGoldIcon;
  platform::Ref<VLabelTTF> m_pGold;
  platform::Ref<VWindow> m_pNameBack;
  platform::Ref<VLabelTTF> m_pName;
  platform::Ref<VImage> m_pHeadFrame;
  platform::Ref<VImage> m_pHeadPic;
  platform::Ref<VWindow> m_pOrd;
  platform::Ref<VLabelTTF> m_pOrdLabel;
  platform::Ref<VWindow> m_pChatBack;
  platform::Ref<VLabelTTF> m_pChat;
  int m_nSeatIndex = kNoSeat;
  int m_nMatchId = 0;
  std::uint32_t m_nChatTime = 0;
  bool m_bChatShown = false;
  int m_nMatchOrd = kNoRank;
};
