/*
 * Holds the chooser's state and its handlers for taps, focus and arrows. A caller creates the
 * window, has readFromPlist lay it out and then uses show() and hide(), which also switch the
 * hall's own controls. The tab handlers end in the private open methods, while the arrow handlers
 * leave a direction and a finger position that visit() uses on the next frames.
 */
#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VCheckBox;
class VImage;

namespace platform {
class KeyframeAnimation;
}

// What the room-type chooser opens on.
enum RoomIndex : int {
  // The numbers are not in tab order. show() checks a tab for four of them; ROOMINDEX_MOREGAMES
  // opens the hall's other games without one.
  ROOMINDEX_MATCH = 1,
  ROOMINDEX_ORDINARY = 2,
  ROOMINDEX_MOREGAMES = 3,
  ROOMINDEX_CASINO = 4,
  ROOMINDEX_ORDINARY2 = 5,
};

// The lobby's room-type chooser: four tabs (four-seat rooms, two-player
// rooms, matches, casino) over a pane that holds the room, match and casino
// lists, with the quick-start button and optional scroll arrows.
class WChooseRoom : public VWindow {
 public:
  static constexpr const char* kSection = "wChooseRoom";
  static constexpr float kArrowStep = 20.0f;  // points a held arrow drags the list each frame

  enum ScrollDirection : int { SCROLL_NONE = 0, SCROLL_LEFT = 1, SCROLL_RIGHT = 2 };

  static WChooseRoom* create();
  WChooseRoom();
  // Defined in the .cpp, which includes the full control headers; here the controls held by Ref
  // are just forward declared.
  ~WChooseRoom() override;
  bool init() override;

  void show(RoomIndex index);
  void hide();
  // Also switches the backdrop kept by the hall.
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void updateForTheCasino();

  void onCbOrdinaryClick(VControl* sender, platform::Point at);
  void onCbOrdinaryClick2(VControl* sender, platform::Point at);
  void onCbMatchClick(VControl* sender, platform::Point at);
  void onCbEntertainmentClick(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* sender);
  void onCbRoomTypeClick(VControl* sender, platform::Point at) {}
  void HallAnimotion(bool) {}
  void onbtnPrevTouchBegan(VControl* sender, platform::Point at);
  void onbtnPrevTouchEnd(VControl* sender, platform::Point at);
  void onbtnNextTouchBegan(VControl* sender, platform::Point at);
  void onbtnNextTouchEnd(VControl* sender, platform::Point at);
  void onBtnQuickstartClick(VControl* sender, platform::Point at);
  void onBtnReturnClick(VControl* sender, platform::Point at);

  // These getters lend pointers that the window keeps hold of; they are null until init() has
  // built the controls.
  VWindow* getBackWindow() const { return m_pBack.get(); }
  VButton* getQuickstartButton() const { return m_pBtnQuickstart.get(); }
  VCheckBox* getOrdinaryTab() const { return m_pCbOrdinary.get(); }
  VCheckBox* getOrdinary2Tab() const { return m_pCbOrdinary2.get(); }
  VCheckBox* getMatchTab() const { return m_pCbMatch.get(); }
  VCheckBox* getEntertainmentTab() const { return m_pCbEntertainment.get(); }
  bool isNeverShown() const { return m_bNeverShown; }
  int getScrollDirection() const { return m_nScrollDirection; }

 private:
  void createTabs();
  void readOptionalParts(platform::Dictionary* section);
  void readQuickstartAnimation(platform::Dictionary* section);
  void readArrows(platform::Dictionary* section);
  void uncheckTabs();
  void registerDpadControls();
  // The action of a tab: false when the tap only re-checked the selected tab.
  bool reselectTab(VCheckBox* tab);
  // The tab passed in must be checked by the caller; this unchecks the other three.
  void openRoomTab(VCheckBox* tab, int gameType);
  void openMatchTab();
  void openCasinoTab();
  void showLists(bool rooms, bool matches, bool casino);
  void dragVisibleList();

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pImgGameName;
  platform::Ref<VWindow> m_pContentBack;
  platform::Ref<VWindow> m_pCheckBoxBar;
  platform::Ref<VCheckBox> m_pCbOrdinary;
  platform::Ref<VCheckBox> m_pCbOrdinary2;
  platform::Ref<VCheckBox> m_pCbMatch;
  platform::Ref<VCheckBox> m_pCbEntertainment;
  platform::Ref<VButton> m_pBtnQuickstart;
  // This animation, the return button and the arrow parts below are optional and stay null until a
  // layout section names them, so test them before use.
  platform::Ref<platform::KeyframeAnimation> m_pAniQuickstart;
  platform::Ref<VButton> m_pBtnReturn;
  platform::Ref<VImage> m_pImgListLeft;
  platform::Ref<VImage> m_pImgListRight;
  platform::Ref<VButton> m_pBtnGoLeft;
  platform::Ref<VButton> m_pBtnGoRight;
  // Cleared at the end of the first show() and not set again, so hiding the window does not bring
  // it back.
  bool m_bNeverShown = true;
  // Holds a ScrollDirection; anything but SCROLL_NONE makes visit() drag the visible list.
  int m_nScrollDirection = SCROLL_NONE;
  float m_fDragAt = 0;  // where the held arrow's synthetic finger is
};
