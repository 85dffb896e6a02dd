/*
 * Shows the sound, vibration and hint settings held in UIConfig and writes changes back. Opening
 * the pop-up copies the settings into the check boxes and slider knobs; from then on each handler
 * changes UIConfig first, then stores and flushes it. Both sliders share one pair of touch
 * handlers, one drag position and one track geometry, which readFromPlist takes from the music
 * slider. Closing stores the sound and vibration values once more, brings the audio engine in line
 * with them and hides the help window.
 */
#include "AppFrame/dialogs/WSetup.h"

#include <algorithm>

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "Lobby/profile/WHelp.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Writes the four sound values without flushing; the caller has to flush afterwards.
void writeSoundSettings() {
  UIConfig::writeFloat("BgmVolumn", UIConfig::bgmVolumn);
  UIConfig::writeFloat("EffectVolumn", UIConfig::effectVolumn);
  UIConfig::writeBool("PlayBgm", UIConfig::playBgm);
  UIConfig::writeBool("PlayEffect", UIConfig::playEffect);
}

}  // namespace

WSetup* WSetup::create() { return platform::createAutoreleased<WSetup>(); }

WSetup::WSetup() = default;

WSetup::~WSetup() = default;

bool WSetup::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  setLayoutName(kNavigateLayout);
  readSharedLayout(this, "WSetup", kSection);
  // The override would treat this as an ordinary hide; the base call just sets the starting state.
  VControl::setVisible(false);
  return true;
}

void WSetup::buildControls() {
  m_pBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WSetup::onBtnCloseClicked);
  m_pImgTitle = VImage::create();
  m_pImgSetup = VImage::create();
  m_pImgLine = VImage::create();
  m_pText = VWindow::create();
  m_pCbxVibrat = VCheckBox::create(this, &WSetup::onCbxVibratClicked);
  m_pCbxMute = VCheckBox::create(this, &WSetup::onCbxMuteClicked);
  m_pCbxFunctionPrompt = VCheckBox::create(this, &WSetup::onCbxFunctionPromptClicked);
  m_pBtnHelp = VButton::create(this, &WSetup::onBtnHelpClicked);
  m_pScrollbarMusicBack = VImage::create();
  m_pScrollbarEffectBack = VImage::create();
  m_pScrollbarMusic = VImage::create();
  m_pScrollbarEffect = VImage::create();
  m_pBtnMusic = VButton::create();
  m_pBtnEffect = VButton::create();
  m_pHelp = WHelp::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pImgSetup.get());
  m_pBack->addChild(m_pImgTitle.get());
  m_pBack->addChild(m_pImgLine.get());
  m_pBack->addChild(m_pText.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pText->addChild(m_pCbxVibrat.get());
  m_pText->addChild(m_pCbxMute.get());
  m_pText->addChild(m_pCbxFunctionPrompt.get());
  m_pText->addChild(m_pScrollbarMusicBack.get());
  m_pText->addChild(m_pScrollbarEffectBack.get());
  m_pText->addChild(m_pScrollbarMusic.get());
  m_pText->addChild(m_pScrollbarEffect.get());
  m_pText->addChild(m_pBtnMusic.get());
  m_pText->addChild(m_pBtnEffect.get());
  m_pBack->addChild(m_pBtnHelp.get());
  // The help window hangs on the pop-up itself, not on the panel, so its layout position is not
  // relative to the panel.
  addChild(m_pHelp.get());
  m_pHelp->VControl::setVisible(false);
  // The knobs have no click handler and act through touches alone. One pair of handlers serves
  // both, and onBtnMusicMove tells them apart by the sender.
  for (VButton* knob : {m_pBtnMusic.get(), m_pBtnEffect.get()}) {
    knob->setOnTouches(this, &WSetup::onBtnMusicTouchBegan, &WSetup::onBtnMusicMove, nullptr);
  }
  setOnTouches(this, nullptr, nullptr, &WSetup::onOutsideTouched);
}

void WSetup::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // The frame is optional; without it the parts lie on the pop-up itself.
  if (section->dictionary("wBack") != nullptr) {
    m_pBack->readFromPlist(section, "wBack");
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pImgTitle->readFromPlist(section, "imgTitle");
  m_pImgSetup->readFromPlist(section, "imgSetup");
  m_pImgLine->readFromPlist(section, "imgLine");
  m_pText->readFromPlist(section, "wText");
  m_pCbxVibrat->readFromPlist(section, "cbxVibrat");
  m_pCbxMute->readFromPlist(section, "cbxMute");
  m_pCbxFunctionPrompt->readFromPlist(section, "cbxFunctionPrompt");
  m_pBtnHelp->readFromPlist(section, "btnHelp");
  m_pScrollbarMusicBack->readFromPlist(section, "scrollbarMusicBack");
  m_pScrollbarEffectBack->readFromPlist(section, "scrollbarEffectBack");
  m_pScrollbarMusic->readFromPlist(section, "scrollbarMusic");
  m_pScrollbarEffect->readFromPlist(section, "scrollbarEffect");
  m_pBtnMusic->readFromPlist(section, "btnMusic");
  m_pBtnEffect->readFromPlist(section, "btnEffect");
  m_pHelp->readFromPlist(section, "WHelp");
  // Hidden again after its layout has been read, so that whatever the layout says about it, help
  // stays closed until its button is pressed.
  m_pHelp->VControl::setVisible(false);
  int length = section->integer("trackbarLeng");
  // A length of zero or less falls back to 200. That also keeps the division by the track length
  // in onBtnMusicMove valid.
  m_fTrackLength = length > 0 ? static_cast<float>(length) : kDefaultTrackLength;
  // The start of the track is the music knob's place in the layout. It serves the effect knob too,
  // so both tracks must begin at the same x.
  m_fKnobStartX = m_pBtnMusic->getPositionX();
  // Read before the fill picture is loaded below, so the height is the one from the layout.
  // cutFill gives it to both fills.
  m_fFillHeight = m_pScrollbarMusic->getContentSize().height;
  std::string fillFile = readPListString(dict, key, "scrollbarFilename");
  if (!fillFile.empty()) {
    m_pScrollbarMusic->loadImage(fillFile.c_str());
    m_pScrollbarEffect->loadImage(fillFile.c_str());
  }
}

void WSetup::registeControls(VUIManager* layer) {
  layer->RegisterControl("btnSetUpClose", m_pBtnClose.get());
  layer->RegisterControl("cbxVibrat", m_pCbxVibrat.get());
  layer->RegisterControl("cbxMute", m_pCbxMute.get());
  layer->RegisterControl("cbxFunctionPrompt", m_pCbxFunctionPrompt.get());
  layer->RegisterControl("btnHelp", m_pBtnHelp.get());
  // The D-pad starts on the mute box.
  m_pCbxMute->setFocus();
  layer->useLayout(kNavigateLayout);
}

void WSetup::setVisible(bool visible) {
  Ref<VControl> keep(this);
  // Showing refreshes every control from UIConfig, as the values may have changed elsewhere since
  // the last time. This also runs when the pop-up is already shown.
  if (visible) {
    m_pCbxVibrat->setChecked(UIConfig::vibrat);
    // Mute is checked only when music and effects are both off. With just one of them off, the box
    // stays unchecked.
    m_pCbxMute->setChecked(!UIConfig::playBgm && !UIConfig::playEffect);
    m_pCbxFunctionPrompt->setChecked(UIConfig::functionPrompt);
    placeKnob(m_pBtnMusic.get(), m_pScrollbarMusic.get(), UIConfig::bgmVolumn);
    placeKnob(m_pBtnEffect.get(), m_pScrollbarEffect.get(), UIConfig::effectVolumn);
    // Forgets any earlier drag, so a move without a new touch on a knob is ignored.
    m_fDragX = -1;
  } else if (isVisible()) {
    // Reached only when a shown pop-up is being hidden, so hiding it twice does not store the
    // settings twice.
    writeSoundSettings();
    UIConfig::writeBool("Vibrat", UIConfig::vibrat);
    UIConfig::flush();
    applySound();
    m_pHelp->setVisible(false);
  }
  VPopupWnd::setVisible(visible);
}

void WSetup::placeKnob(VButton* knob, VImage* fill, float volume) {
  // The knob is put on a whole unit while the fill keeps the fraction: with a track of 200 and a
  // volume of 0.333, the knob stands 66 from the start and the fill is 66.6 wide.
  float x = m_fKnobStartX + static_cast<float>(static_cast<int>(m_fTrackLength * volume));
  knob->setPosition(Point{x, knob->getPositionY()});
  cutFill(fill, m_fTrackLength * volume);
}

void WSetup::cutFill(VImage* fill, float width) {
  // A fill shows its picture from the left edge up to its own width.
  // Neither stretched nor centred: a centred picture would stand out to the
  // left of its track by half of what is cut away.
  fill->setAutoSize(false);
  fill->setStretch(false);
  fill->setCenter(false);
  // The clamp keeps the fill between nothing and the full track, also when the steps added up
  // during a drag would go past either end.
  fill->setContentSize(platform::Size{std::clamp(width, 0.0f, m_fTrackLength), m_fFillHeight});
}

// Brings running audio in line with the two switches: the effect switch governs the click sound of
// all controls, and the music switch resumes or pauses the background music without restarting it.
void WSetup::applySound() {
  VControl::setEnableClickSound(UIConfig::playEffect);
  if (UIConfig::playBgm) {
    platform::AudioEngine::shared().resumeBackgroundMusic();
  } else {
    platform::AudioEngine::shared().pauseBackgroundMusic();
  }
}

void WSetup::onCbxVibratClicked(VControl*, Point) {
  UIConfig::vibrat = m_pCbxVibrat->isChecked();
  UIConfig::writeBool("Vibrat", UIConfig::vibrat);
  UIConfig::flush();
}

// Sets both switches together. If only music was on before, checking and unchecking the box leaves
// music and effects both on.
void WSetup::onCbxMuteClicked(VControl*, Point) {
  bool mute = m_pCbxMute->isChecked();
  UIConfig::playBgm = !mute;
  UIConfig::playEffect = !mute;
  applySound();
  UIConfig::writeBool("PlayBgm", UIConfig::playBgm);
  UIConfig::writeBool("PlayEffect", UIConfig::playEffect);
  UIConfig::flush();
}

void WSetup::onCbxFunctionPromptClicked(VControl*, Point) {
  UIConfig::functionPrompt = m_pCbxFunctionPrompt->isChecked();
  UIConfig::writeBool("FunctionPrompt", UIConfig::functionPrompt);
  UIConfig::flush();
}

void WSetup::onBtnHelpClicked(VControl*, Point) { m_pHelp->setVisible(true); }

void WSetup::onBtnCloseClicked(VControl*, Point) { setVisible(false); }

// The panel is a direct child of the pop-up, so its rectangle and the touch point are compared in
// the pop-up's own coordinates.
void WSetup::onOutsideTouched(VControl*, Point at) {
  // Touches on the panel's own parts are theirs; only one beside it closes.
  if (!m_pBack->rect().contains(at)) {
    setVisible(false);
  }
}

// This and the two methods below tell the present state of a box, not whether it has just been
// clicked.
bool WSetup::isCbxVibratClicked() const { return m_pCbxVibrat->isChecked(); }

bool WSetup::isCbxMuteClicked() const { return m_pCbxMute->isChecked(); }

bool WSetup::isCbxFunctionPromptClicked() const { return m_pCbxFunctionPrompt->isChecked(); }

void WSetup::onBtnMusicTouchBegan(VControl* sender, Point at) {
  if (sender == nullptr) {
    return;
  }
  // Touch points come local to the knob, which moves: kept in its parent.
  m_fDragX = at.x + sender->getPositionX();
}

// Moves the knob by the distance the finger has gone since the last event. With a track from 50 to
// 250, a knob at 100 and a last touch at 110, a touch at 130 moves the knob to 120, widens the
// fill by 20 and gives a volume of 70 / 200 = 0.35.
void WSetup::onBtnMusicMove(VControl* sender, Point at) {
  if (sender == nullptr || m_fDragX < 0) {
    return;
  }
  // Must be worked out before the knob is moved, because the touch point is relative to the knob's
  // old place.
  float touchX = at.x + sender->getPositionX();
  float oldX = sender->getPositionX();
  float newX = std::clamp(oldX + (touchX - m_fDragX), m_fKnobStartX, m_fKnobStartX + m_fTrackLength);
  sender->setPosition(Point{newX, sender->getPositionY()});
  // Follows the finger even when the knob is held at an end of its track, so the knob moves again
  // as soon as the finger turns back.
  m_fDragX = touchX;
  float volume = std::clamp((newX - m_fKnobStartX) / m_fTrackLength, 0.0f, 1.0f);
  bool music = sender == m_pBtnMusic.get();
  VImage* fill = music ? m_pScrollbarMusic.get() : m_pScrollbarEffect.get();
  // Widened by the distance the knob really moved after clamping, not by the finger's.
  cutFill(fill, fill->getContentSize().width + (newX - oldX));
  if (music) {
    UIConfig::setBgmVolumn(volume);
  } else {
    UIConfig::setEffectsVolumn(volume);
  }
  UIConfig::writeFloat("BgmVolumn", UIConfig::bgmVolumn);
  UIConfig::writeFloat("EffectVolumn", UIConfig::effectVolumn);
  UIConfig::flush();
}
