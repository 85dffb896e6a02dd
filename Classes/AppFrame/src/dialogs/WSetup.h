#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VUIManager;
class WHelp;

// The settings pop-up of the lobby, the room and the table: vibration,
// mute and feature hints as three check boxes, and the music and effect
// volumes as two sliders. Every change is written to the settings store at
// once, so nothing is lost when the program is killed.
class WSetup : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wSetup";
  static constexpr const char* kNavigateLayout = "WSetup";
  static constexpr float kDefaultTrackLength = 200;

  static WSetup* create();
  WSetup();
  ~WSetup() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void registeControls(VUIManager* layer);
  void onCbxVibratClicked(VControl* sender, platform::Point at);
  void onCbxMuteClicked(VControl* sender, platform::Point at);
  void onCbxFunctionPromptClicked(VControl* sender, platform::Point at);
  void onBtnHelpClicked(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onBtnMusicTouchBegan(VControl* sender, platform::Point at);
  void onBtnMusicMove(VControl* sender, platform::Point at);
  void onOutsideTouched(VControl* sender, platform::Point at);
  bool isCbxVibratClicked() const;
  bool isCbxMuteClicked() const;
  bool isCbxFunctionPromptClicked() const;

  VCheckBox* vibrationBox() const { return m_pCbxVibrat.get(); }
  VCheckBox* muteBox() const { return m_pCbxMute.get(); }
  VCheckBox* hintsBox() const { return m_pCbxFunctionPrompt.get(); }
  VButton* musicKnob() const { return m_pBtnMusic.get(); }
  VButton* effectKnob() const { return m_pBtnEffect.get(); }
  VImage* musicFill() const { return m_pScrollbarMusic.get(); }
  float knobStartX() const { return m_fKnobStartX; }
  float trackLength() const { return m_fTrackLength; }
  WHelp* help() const { return m_pHelp.get(); }

 private:
  void buildControls();
  void placeKnob(VButton* knob, VImage* fill, float volume);
  void cutFill(VImage* fill, float width);
  void applySound();

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VImage> m_pImgSetup;
  platform::Ref<VImage> m_pImgLine;
  platform::Ref<VWindow> m_pText;
  platform::Ref<VCheckBox> m_pCbxVibrat;
  platform::Ref<VCheckBox> m_pCbxMute;
  platform::Ref<VCheckBox> m_pCbxFunctionPrompt;
  platform::Ref<VButton> m_pBtnHelp;
  platform::Ref<VImage> m_pScrollbarMusicBack;
  platform::Ref<VImage> m_pScrollbarEffectBack;
  platform::Ref<VImage> m_pScrollbarMusic;
  platform::Ref<VImage> m_pScrollbarEffect;
  platform::Ref<VButton> m_pBtnMusic;
  platform::Ref<VButton> m_pBtnEffect;
  platform::Ref<WHelp> m_pHelp;
  float m_fTrackLength = kDefaultTrackLength;
  float m_fKnobStartX = 0;
  float m_fFillHeight = 0;
  // Where the touch that drags a knob last was, in the knob's parent; -1
  // before any.
  float m_fDragX = -1;
};
