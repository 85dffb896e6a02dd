/*
 * Declares a panel that holds its buttons and animations in Refs filled while the layout is read,
 * so until then the getters return null. Besides the widgets it keeps offsets and alternate
 * positions from the layout, because updateForTheCasino has to move buttons and then put the glows
 * back beside them.
 */
#pragma once

#include <string>

#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;

// The lobby's content panel, the first thing a player sees after login: big
// buttons into the chooser's match, ordinary and casino tabs and into the
// game-type-1 server, decorated by animations; a button's "check" animation
// plays before the chooser opens, and while it runs the other buttons wait.
class WHallContent : public VWindow {
 public:
  // A content button's tag: free, or locked while another's check runs.
  enum ButtonLock : int { kFree = 0, kLocked = 1 };
  // The chooser's tab each button opens.
  enum ChooserIndex : int { kMatchTab = 1, kOrdinaryTab = 2, kMoreGames = 3, kCasinoTab = 4, kOrdinary2Tab = 5 };
  // Passed for a button that has no movement in the shared check. The movement numbers in use
  // start at 0, so -1 cannot clash with them.
  static constexpr int kNoMovement = -1;
  static constexpr const char* kLoadingText = "正在加载，请稍候...";

  static WHallContent* create();
  // Defined in the .cpp, where VButton and VImage are complete; this header only forward-declares
  // them.
  ~WHallContent() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void onbtnMatchClick(VControl* sender, platform::Point at);
  void onbtnOrdinaryClick(VControl* sender, platform::Point at);
  void onbtnOrdinary2Click(VControl* sender, platform::Point at);
  void onbtnEntertainmentClick(VControl* sender, platform::Point at);
  void onbtnBRNNClick(VControl* sender, platform::Point at);
  void onbtnActivityClick(VControl* sender, platform::Point at);
  void onbtnMoreGameClick(VControl* sender, platform::Point at);
  // Listens to the check animations only; the glows get no listener. The two strings are not used:
  // the animation's tag and the kind decide what happens.
  void AnimotionCompleteEvent(platform::KeyframeAnimation* animation, platform::KeyframeEventKind kind,
                              const std::string& movement, const std::string& event);
  // Call after readFromPlist has built the buttons, since it uses them without testing for null.
  void updateForTheCasino();

  VButton* matchButton() const { return m_pBtnMatch.get(); }
  VButton* ordinaryButton() const { return m_pBtnOrdinary.get(); }
  VButton* ordinary2Button() const { return m_pBtnOrdinary2.get(); }
  VButton* casinoButton() const { return m_pBtnEntertainment.get(); }
  VButton* brnnButton() const { return m_pBtnBRNN.get(); }
  platform::KeyframeAnimation* sharedCheck() const { return m_pAniBtnCheck.get(); }
  platform::KeyframeAnimation* ownCheck(int index) const;
  // Null for a tab without a glow, such as kOrdinary2Tab, or when the layout gave none.
  platform::KeyframeAnimation* glowOf(int index) const;

 private:
  void buildButtons(platform::Dictionary* section);
  void buildCheckAnimations(platform::Dictionary* section);
  void buildGlows(platform::Dictionary* section);
  VButton* addButton(platform::Dictionary* section, const char* key,
                     void (WHallContent::*member)(VControl*, platform::Point));
  platform::KeyframeAnimation* addCheck(platform::Dictionary* section, const char* key, int tag,
                                        platform::Point* restPos);
  platform::KeyframeAnimation* addGlow(platform::Dictionary* section, const char* key, VButton* button,
                                       platform::Point* offset);
  // own may be null and sharedMovement may be kNoMovement; with both, the tap opens the chooser
  // without an animation.
  void clickContentButton(VButton* button, int index, platform::KeyframeAnimation* own, int sharedMovement);
  VButton* buttonOfIndex(int index) const;
  void lockOthers(int index);
  void freeAll();
  static void openChooser(int index);

  platform::Ref<VImage> m_pImgInverted;
  platform::Ref<VButton> m_pBtnMatch;
  platform::Ref<VButton> m_pBtnOrdinary;
  platform::Ref<VButton> m_pBtnOrdinary2;
  platform::Ref<platform::KeyframeAnimation> m_pAniOrdinaryCheck;
  platform::Ref<platform::KeyframeAnimation> m_pAniMatchCheck;
  platform::Ref<platform::KeyframeAnimation> m_pAniEntertainmentCheck;
  platform::Ref<VButton> m_pBtnEntertainment;
  platform::Ref<VButton> m_pBtnActivity;
  platform::Ref<VButton> m_pBtnBRNN;
  platform::Ref<platform::KeyframeAnimation> m_pAniBtnCheck;
  // Added to the tapped button's position whenever the shared check plays.
  platform::Point m_ptBtnCheckOffset;
  platform::Ref<platform::KeyframeAnimation> m_pAniHuanL;
  platform::Ref<platform::KeyframeAnimation> m_pAniJingJ;
  platform::Ref<platform::KeyframeAnimation> m_pAniYuL;
  // Distance from a button to its glow, kept so the glow can follow when the button moves.
  platform::Point m_ptHuanLOffset;
  platform::Point m_ptJingJOffset;
  platform::Point m_ptYuLOffset;
  // Positions that replace the normal ones when the casino is closed.
  platform::Point m_ptOrdinaryPos1;
  platform::Point m_ptMatchPos1;
  // Picture for the match button in that same case; empty if the layout names none.
  std::string m_sFileBtnMatch1;
  platform::Point m_ptOrdinaryCheckPos1;
  platform::Point m_ptMatchCheckPos1;
};
