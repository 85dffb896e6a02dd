/*
 * Shows a two-state box, with a picture and an optional caption for each state, that flips when a
 * touch ends on it. Loading a picture or caption and changing the checked state all finish with
 * setEnabled(isEnabled()), which puts the gray look back on the four sprites. Pressing goes
 * through setDown(), which tints the current picture and, for a checked radio box, clears the
 * other boxes under the same parent. Pictures should be loaded before captions, because captions
 * are centred in the size the pictures set. The default focus frame is shared by all check boxes.
 */
#include "VKControls/widgets/VCheckBox.h"

#include <string>
#include <typeinfo>

#include "VKControls/base/VPicture.h"

using platform::Point;
using platform::Ref;
using platform::Sprite;
using vpicture::setGray;
using vpicture::setTint;

VFocusFrame VCheckBox::m_defFocusImg;

namespace {

const Point kCorner{0, 0};
// Caption images sit this far below the centre of the box.
constexpr float kLabelDrop = 4.0f;
// The shared frame's margin around a check box.
constexpr float kFrameMargin = 5.0f;

}  // namespace

VCheckBox* VCheckBox::create() { return platform::createAutoreleased<VCheckBox>(); }

bool VCheckBox::init() {
  // Both state images start empty, so a box without pictures still draws.
  m_pUp = Sprite::create();
  m_pDown = Sprite::create();
  // The empty sprites get the same corner anchor that loaded pictures are given, so both kinds are
  // placed alike.
  m_pUp->setAnchorPoint(kCorner);
  m_pDown->setAnchorPoint(kCorner);
  return VControl::init();
}

void VCheckBox::readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key) {
  m_defFocusImg.readFromPlist(dict, key);
}

// --- pictures -----------------------------------------------------------------

bool VCheckBox::takeImage(Ref<Sprite>& slot, const char* file) {
  // The slot is replaced before the test, so a failed load leaves it null, even where init() had
  // put an empty sprite. That is why later code checks the state pictures for null.
  slot = vpicture::load(file ? file : "", kCorner);
  if (slot == nullptr) {
    return false;
  }
  // Either state picture sets the size, so the one loaded last decides it for both states.
  setContentSize(slot->getContentSize());
  // Looks like a no-op but is not: it runs the gray setting over the sprites again, so a picture
  // loaded into a disabled box turns gray at once.
  setEnabled(isEnabled());
  return true;
}

bool VCheckBox::takeLabel(Ref<Sprite>& slot, const char* file) {
  slot = vpicture::load(file ? file : "", kCorner);
  if (slot == nullptr) {
    return false;
  }
  platform::Size box = getContentSize();
  platform::Size image = slot->getContentSize();
  // Centres the caption and then lowers it, as y grows upwards: a 40x20 caption in a 60x60 box
  // lands at (10, 16) instead of (10, 20). Later size changes do not move it.
  slot->setPosition((box.width - image.width) / 2, (box.height - image.height) / 2 - kLabelDrop);
  setEnabled(isEnabled());
  return true;
}

bool VCheckBox::setUpFileName(const char* file) { return takeImage(m_pUp, file); }

bool VCheckBox::setDownFileName(const char* file) { return takeImage(m_pDown, file); }

bool VCheckBox::setUpLableName(const char* file) { return takeLabel(m_pUpLabel, file); }

bool VCheckBox::setDownLableName(const char* file) { return takeLabel(m_pDownLabel, file); }

bool VCheckBox::setUpLableName(const char* file, Point at) {
  if (!takeLabel(m_pUpLabel, file)) {
    return false;
  }
  // Replaces the centred place from takeLabel(); the point is used as given, without kLabelDrop.
  m_pUpLabel->setPosition(at);
  return true;
}

bool VCheckBox::setDownLableName(const char* file, Point at) {
  if (!takeLabel(m_pDownLabel, file)) {
    return false;
  }
  m_pDownLabel->setPosition(at);
  return true;
}

bool VCheckBox::setFocusFileName(const char* file) {
  m_pFocus = vpicture::load(file ? file : "", kCorner);
  return m_pFocus != nullptr;
}

void VCheckBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // Both pictures are read before either caption, so captions without a readable position are
  // centred in the final size, which is that of "downfile" when both pictures load.
  std::string up = section->string("upfile");
  if (!up.empty()) {
    setUpFileName(up.c_str());
  }
  std::string down = section->string("downfile");
  if (!down.empty()) {
    setDownFileName(down.c_str());
  }
  std::string upLabel = section->string("fileUplabel");
  if (!upLabel.empty()) {
    if (auto at = platform::parsePoint(section->string("posUpLabel"))) {
      setUpLableName(upLabel.c_str(), *at);
    } else {
      setUpLableName(upLabel.c_str());
    }
  }
  std::string downLabel = section->string("fileDownlabel");
  if (!downLabel.empty()) {
    if (auto at = platform::parsePoint(section->string("posDownLabel"))) {
      setDownLableName(downLabel.c_str(), *at);
    } else {
      setDownLableName(downLabel.c_str());
    }
  }
  std::string focus = section->string("filefocus");
  if (!focus.empty() && AllowNavigate) {
    setFocusFileName(focus.c_str());
  }
}

// --- states -------------------------------------------------------------------

void VCheckBox::setChecked(bool checked) {
  // Changes this box alone. Clearing the rest of a radio group is left to setDown(), so checking a
  // box from code does not by itself uncheck its siblings.
  m_bChecked = checked;
  setEnabled(isEnabled());
}

void VCheckBox::select() {
  VControl::select();
  setDown(true);
}

void VCheckBox::unselect() {
  VControl::unselect();
  setDown(false);
}

void VCheckBox::doTouchCanceled() { setDown(false); }

void VCheckBox::setDown(bool down) {
  m_bDown = down;
  setTint(currentImage(), down ? vpicture::kDarkened : platform::colors::kWhite);
  // Runs on press and on release alike, whenever the box is checked at that moment. Repeating it
  // is harmless, since siblings already unchecked are passed over.
  if (m_bChecked && m_bRadio) {
    uncheckRadioSiblings();
  }
}

// The group is simply the direct children of the same parent, so two radio groups need two
// parents. A box without a parent has nothing to clear.
void VCheckBox::uncheckRadioSiblings() {
  platform::Node* parent = getParent();
  if (parent == nullptr) {
    return;
  }
  // Held for the walk: unchecking runs no callback, but stays safe if one is
  // ever added.
  std::vector<Ref<platform::Node>> siblings = parent->getChildren();
  for (const Ref<platform::Node>& node : siblings) {
    platform::Node* sibling = node.get();
    // The exact type is compared, so classes derived from VCheckBox are left out, and the
    // static_cast below relies on this test. The sibling's own m_bRadio is not looked at: a plain
    // check box under the same parent is cleared as well.
    if (sibling == this || typeid(*sibling) != typeid(VCheckBox)) {
      continue;
    }
    auto* box = static_cast<VCheckBox*>(sibling);
    if (box->isChecked()) {
      // Uses setChecked() and not setDown(), so a cleared sibling does not start a walk of its
      // own.
      box->setChecked(false);
    }
  }
}

void VCheckBox::dark(bool flag) {
  VControl::dark(flag);
  // Undoing the darkening brings back the colour set on the control, for the caption as well as
  // the picture.
  platform::Color3B tint = flag ? vpicture::kDarkened : getColor();
  setTint(currentImage(), tint);
  setTint(currentLabel(), tint);
}

void VCheckBox::setEnabled(bool enabled) {
  VControl::setEnabled(enabled);
  // Covers the sprites of both states, not just the visible one, so that flipping the box while it
  // is disabled never shows a coloured picture.
  for (Sprite* sprite : {m_pUp.get(), m_pDown.get(), m_pUpLabel.get(), m_pDownLabel.get()}) {
    setGray(sprite, !enabled);
  }
}

void VCheckBox::setGrayScale(bool gray) {
  // Being disabled wins over the request: setGrayScale(false) on a disabled box keeps it gray.
  bool shown = gray || !isEnabled();
  for (Sprite* sprite : {m_pUp.get(), m_pDown.get(), m_pUpLabel.get(), m_pDownLabel.get()}) {
    setGray(sprite, shown);
  }
  VControl::setGrayScale(gray);
}

// The unchecked picture stands for all of them; without it the answer is false.
bool VCheckBox::isGrayScale() const { return m_pUp != nullptr && m_pUp->isGrayScale(); }

void VCheckBox::setColor(platform::Color3B color) {
  VControl::setColor(color);
  setTint(m_pUp, color);
  setTint(m_pDown, color);
}

void VCheckBox::doUpdate(float dt) {
  // Both state pictures advance, including the one not on show, so an animated pair keeps running
  // across a flip.
  for (Sprite* sprite : {m_pUp.get(), m_pDown.get()}) {
    if (sprite != nullptr) {
      sprite->update(dt);
    }
  }
  VControl::doUpdate(dt);
}

// --- click and drawing --------------------------------------------------------

void VCheckBox::doTouchEnd(Point local) {
  playClickSound();
  // The state flips on each completed touch, for radio boxes too, so touching a checked one
  // unchecks it.
  setChecked(!m_bChecked);
}

void VCheckBox::doDraw() {
  bool focused = AllowNavigate && showsFocus();
  if (focused && m_pFocus != nullptr) {
    vpicture::drawAt(m_pFocus, kCorner);
  } else {
    vpicture::drawAt(currentImage(), kCorner);
    if (focused) {
      platform::Size size = getContentSize();
      // The corner is the top left with y upwards: a 50x50 box at scale 1 gets a 60x60 frame from
      // (-5, 55), 5 beyond each side. Unlike the button's frame, this margin does not pulse.
      m_defFocusImg.draw(Point{-kFrameMargin, size.height * getScaleY() + kFrameMargin},
                         platform::Size{size.width + 2 * kFrameMargin, size.height + 2 * kFrameMargin}, std::nullopt);
    }
  }
  // The caption stays over whichever picture is shown, focused or not.
  if (Sprite* label = currentLabel()) {
    label->visit();
  }
}
