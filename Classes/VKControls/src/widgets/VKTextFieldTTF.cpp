/*
 * Keeps the typed text in m_pText and derives from it what the label shows, the wrapped lines and
 * the cursor's place. Keyboard input changes the text first, then calls showText, then moves the
 * cursor, because a single-line cursor is placed by the width of the label just set. A touch that
 * ends in the field opens the input method, and one that ends outside closes it. The fields share
 * one focus editor, whose cursor and changed callback closeIME works on. While wrapping is on,
 * m_lines has to stay in step with the line breaks in m_pText.
 */
#include "VKControls/widgets/VKTextFieldTTF.h"

#include <algorithm>

#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/input/TouchDispatcher.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/widgets/VCursorBar.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;
using platform::Size;

namespace {

// Text fields see touches before the control layers do.
constexpr int kTouchPriority = -10000;
constexpr float kCursorWidth = 4;
constexpr float kBlinkHalf = 0.25f;
constexpr int kDefaultMaxLength = 38;
const char* const kMask = "*";

// The field last made the focus editor, shared by all instances. The reference is weak, so it does
// not keep a field alive.
platform::Weak<VKTextFieldTTF>& focusEditor() {
  static platform::Weak<VKTextFieldTTF> editor;
  return editor;
}

// Bytes of the last UTF-8 character of the text (0 for an empty text).
std::size_t lastCharacterBytes(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  // Steps back over continuation bytes (binary 10xxxxxx) to the character's first byte. For "aé",
  // bytes 61 C3 A9, it passes A9, stops at C3 and returns 2.
  std::size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
    --at;
  }
  return text.size() - at;
}

// Bytes of multi-byte UTF-8 characters are 0x80 or higher, so they pass this test. The parameter
// is unsigned because a plain char may hold them as negative numbers, which would compare as below
// 0x20.
bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

VKTextFieldTTF* VKTextFieldTTF::make(const char* placeHolder, const char* fontName, int fontSize) {
  VKTextFieldTTF* field = platform::createAutoreleased<VKTextFieldTTF>();
  if (field == nullptr) {
    return nullptr;
  }
  field->setFontName(fontName != nullptr ? fontName : "");
  field->setFontSize(static_cast<float>(fontSize));
  if (placeHolder != nullptr) {
    field->setPlaceHolder(placeHolder);
  }
  field->setHorizontalAlignment(platform::TextAlignment::Left);
  // The cursor exists before the field enters a scene, so onEnter finds it and can start the
  // blinking.
  field->initCursorTexture(static_cast<float>(fontSize));
  return field;
}

VKTextFieldTTF::VKTextFieldTTF() : m_nMaxLength(kDefaultMaxLength) {}

VKTextFieldTTF::~VKTextFieldTTF() {
  // init registers for touches before the field is in any scene, so a field that never entered one
  // gets no onExit and has to be unregistered here.
  unregisterTouches();
  detachWithIME();
}

bool VKTextFieldTTF::init() {
  if (!TextField::init()) {
    return false;
  }
  m_nMaxLength = kDefaultMaxLength;
  registerTouches();
  return true;
}

// --- owner and visibility -----------------------------------------------------

void VKTextFieldTTF::setOwner(VEditBox* owner) { m_pOwner = owner; }

// The downcast holds because setOwner, the one place that sets m_pOwner, takes a VEditBox.
VEditBox* VKTextFieldTTF::getOwner() const { return static_cast<VEditBox*>(m_pOwner.get()); }

namespace {

// Walks from the node up to its root; a single hidden ancestor hides it. A null start counts as
// shown.
bool chainShown(const platform::Node* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool VKTextFieldTTF::isShownOnScreen() const {
  if (!chainShown(this)) {
    return false;
  }
  // The field hangs elsewhere; its edit box's window decides as well.
  VEditBox* owner = getOwner();
  return owner == nullptr || chainShown(owner);
}

void VKTextFieldTTF::visit() {
  if (!isShownOnScreen()) {
    return;
  }
  TextField::visit();
}

void VKTextFieldTTF::fire(const VSenderCallback& callback) {
  if (callback) {
    // The callback may drop the last outside reference to this field; this one keeps it alive
    // until the call returns. The sender is null while no owner is set.
    platform::Ref<VKTextFieldTTF> keep(this);
    callback(getOwner());
  }
}

// --- touches --------------------------------------------------------------------

void VKTextFieldTTF::registerTouches() {
  platform::TouchDispatcher& dispatcher = platform::TouchDispatcher::shared();
  // Both init and onEnter register, so the earlier entry is removed first and the field is not
  // listed twice.
  dispatcher.removeDelegate(this);
  dispatcher.addTargetedDelegate(this, this, kTouchPriority, false);
}

void VKTextFieldTTF::unregisterTouches() { platform::TouchDispatcher::shared().removeDelegate(this); }

bool VKTextFieldTTF::isTouchRegistered() const {
  return platform::TouchDispatcher::shared().isRegistered(const_cast<VKTextFieldTTF*>(this));
}

platform::Rect VKTextFieldTTF::getRect() const {
  // Until an edit box sets a box size, the touch area is the label's own size.
  Size box = m_boxSize.empty() ? getContentSize() : m_boxSize;
  return platform::Rect{Point{0, 0}, box};
}

bool VKTextFieldTTF::isInTextField(const platform::Touch& touch) const {
  return getRect().contains(convertToNodeSpace(touch.location));
}

bool VKTextFieldTTF::ccTouchBegan(const platform::Touch& touch) {
  if (!isShownOnScreen() || !isInTextField(touch)) {
    return false;
  }
  VControl::setEditorHandleTouch(true);
  return true;
}

void VKTextFieldTTF::ccTouchEnded(const platform::Touch& touch) {
  if (!isShownOnScreen()) {
    return;
  }
  // The end point decides, not the start: a finger that goes down in the field and slides out
  // before lifting closes the keyboard.
  if (isInTextField(touch)) {
    openIME();
  } else {
    closeIME();
  }
}

// --- input method -----------------------------------------------------------------

VKTextFieldTTF* VKTextFieldTTF::getFocusEditor() { return focusEditor().get(); }

void VKTextFieldTTF::setFocusEditor() { focusEditor() = this; }

// The previous editor has to be closed while it is still the focus editor, because closeIME hides
// the cursor and fires the changed callback of whichever field holds that place. If setFocusEditor
// ran first, closing the old field would hide the new field's cursor and report a change for the
// wrong one.
void VKTextFieldTTF::openIME() {
  platform::Ref<VKTextFieldTTF> keep(this);
  platform::Ref<VKTextFieldTTF> previous = getFocusEditor();
  if (previous != nullptr && previous.get() != this) {
    previous->setCursorVisible(false);
    previous->closeIME();
  }
  setCursorVisible(true);
  attachWithIME();
  setFocusEditor();
  onTextFieldAttachWithIME();
}

// The hide callback fires only if this field was attached. The cursor and the changed callback
// belong to the focus editor, which may be another field, and are handled even when nothing was
// attached. The reference to this field guards against callbacks that release it.
void VKTextFieldTTF::closeIME(int reason) {
  platform::Ref<VKTextFieldTTF> keep(this);
  if (isAttached()) {
    detachWithIME();
    onTextFieldDetachWithIME();
  }
  if (platform::Ref<VKTextFieldTTF> editor = getFocusEditor()) {
    editor->setCursorVisible(false);
    editor->onChanged();
  }
}

void VKTextFieldTTF::keyboardWillHide() { closeIME(); }

void VKTextFieldTTF::onChanged() { fire(m_pfnOnChanged); }

void VKTextFieldTTF::onTextFieldAttachWithIME() {
  // The callback runs before the text is looked at, so text it sets is already counted when the
  // cursor is placed.
  fire(m_pfnOnImeShow);
  if (!m_pText.empty()) {
    cursorToEnd();
  }
}

void VKTextFieldTTF::onTextFieldDetachWithIME() { fire(m_pfnOnImeHide); }

// --- text -------------------------------------------------------------------------

std::string VKTextFieldTTF::maskedText() const {
  std::string mask;
  mask.reserve(m_pText.size());
  // One star for each byte, not each character: a three-byte character shows as three stars.
  for (std::size_t i = 0; i < m_pText.size(); ++i) {
    mask += kMask;
  }
  return mask;
}

void VKTextFieldTTF::showText() { setString(m_bPassword ? maskedText() : m_pText); }

float VKTextFieldTTF::measure(std::string_view text) const {
  // A temporary label with the field's font and size does the measuring, so the visible label is
  // left untouched.
  platform::Ref<platform::LabelTTF> ruler = platform::LabelTTF::create(text, getFontName(), getFontSize());
  return ruler->getContentSize().width;
}

void VKTextFieldTTF::setPassword(bool password) {
  m_bPassword = password;
  if (password) {
    setKeyboardType(KeyboardType::Password);
  }
  showText();
}

void VKTextFieldTTF::setVKeyboardType(int type) {
  // Password mode wins over the requested type, and an unknown type falls back to the default
  // keyboard.
  if (m_bPassword || type == kKeyboardPassword) {
    setKeyboardType(KeyboardType::Password);
  } else if (type == kKeyboardNumber) {
    setKeyboardType(KeyboardType::Number);
  } else {
    setKeyboardType(KeyboardType::Default);
  }
}

void VKTextFieldTTF::rebuildLines() {
  m_lines.clear();
  if (!m_bCanNewLine) {
    return;
  }
  split(m_pText, "\n", m_lines);
}

// Replaces the whole text without the length limit or the control-byte filter, which apply to
// typed input only. Lines come from the breaks already in the text; nothing is wrapped by width
// here.
void VKTextFieldTTF::setRealText(const std::string& text, bool showCursor) {
  m_pText = text;
  rebuildLines();
  showText();
  if (showCursor) {
    setCursorVisible(true);
    cursorToEnd();
    setFocusEditor();
  }
}

void VKTextFieldTTF::onTextFieldInsertText(std::string_view text) {
  // A line break at the front means the return key: it closes the keyboard and the rest of the
  // piece is dropped. Breaks further in are removed as control bytes below, so typed input cannot
  // add lines by itself.
  if (!text.empty() && text.front() == '\n') {
    closeIME();
    return;
  }
  std::string piece;
  for (char byte : text) {
    if (!isControlByte(static_cast<unsigned char>(byte))) {
      piece.push_back(byte);
    }
  }
  // Zero or a negative limit switches the check off. The count is of GBK bytes while m_pText is
  // UTF-8: a common Chinese character counts as 2 here but takes 3 bytes in the text.
  if (m_nMaxLength > 0 && gbkByteCount(m_pText) >= static_cast<std::size_t>(m_nMaxLength)) {
    showText();
    return;
  }
  if (m_bCanNewLine) {
    insertWrapped(piece);
  } else {
    m_pText += piece;
  }
  showText();
  cursorToEnd();
}

// Adds the piece character by character, to m_pText and to the last line alike. When the next
// character would make the line wider than the box, a new line starts and a "\n" goes into
// m_pText, so both keep describing the same lines. With a box 100 wide and a line of 95, a
// character 10 wide goes to a new line. A box width of 0 never wraps.
void VKTextFieldTTF::insertWrapped(const std::string& piece) {
  if (m_lines.empty()) {
    m_lines.emplace_back();
  }
  float width = m_boxSize.width;
  for (const std::string& character : parseUTF8(piece.c_str())) {
    // A line holds at least one character, so one wider than the box
    // cannot start new lines without end.
    bool fits = width <= 0 || m_lines.back().empty() || measure(m_lines.back() + character) <= width;
    if (!fits) {
      m_lines.emplace_back();
      m_pText += "\n";
    }
    m_pText += character;
    m_lines.back() += character;
  }
  // Worked out once, then kept; cursorToEnd uses it to step down to an empty line.
  if (m_fLineHeight == 0) {
    m_fLineHeight = getContentSize().height / static_cast<float>(std::max<std::size_t>(m_lines.size(), 1));
  }
}

void VKTextFieldTTF::onTextFieldDeleteBackward() {
  // Has to come before the count: a trailing wrap break would otherwise be taken as the last
  // character, and the backspace would remove nothing the user can see.
  dropEmptyLastLine();
  std::string shown = m_bPassword ? maskedText() : m_pText;
  std::size_t count = lastCharacterBytes(shown);
  if (count == 0) {
    return;
  }
  removeBytes(count);
  showText();
  if (m_pText.empty()) {
    if (m_pCursor != nullptr) {
      m_pCursor->setPosition(m_cursorPos);
    }
  } else {
    cursorToEnd();
  }
}

// A line break the wrapping put in was never typed: a backspace takes it
// together with the character before it, so that no character is cut.
void VKTextFieldTTF::dropEmptyLastLine() {
  if (!m_bCanNewLine) {
    return;
  }
  if (m_lines.empty()) {
    rebuildLines();
  }
  // With the text "ab\n" and the lines "ab" and "", this leaves "ab" in both, and the backspace
  // then removes the "b". Text and lines are shortened together.
  while (m_lines.size() > 1 && m_lines.back().empty() && !m_pText.empty() && m_pText.back() == '\n') {
    m_lines.pop_back();
    m_pText.pop_back();
  }
}

// Takes the bytes off the text and then off the lines. The cap keeps the erase position from
// wrapping below zero.
void VKTextFieldTTF::removeBytes(std::size_t count) {
  count = std::min(count, m_pText.size());
  m_pText.erase(m_pText.size() - count);
  if (!m_bCanNewLine) {
    return;
  }
  while (count > 0 && !m_lines.empty()) {
    std::string& last = m_lines.back();
    std::size_t taken = std::min(count, last.size());
    last.erase(last.size() - taken);
    count -= taken;
    // Bytes still to take mean this line is used up. A line emptied exactly stays, as its break is
    // still in m_pText; dropEmptyLastLine removes both on the next backspace.
    if (count > 0) {
      m_lines.pop_back();
    }
  }
}

void VKTextFieldTTF::deleteBackwardTimes(int count) {
  // Stops early once the text is empty, so a count that is too large does no harm.
  for (int i = 0; i < count && !m_pText.empty(); ++i) {
    onTextFieldDeleteBackward();
  }
}

// --- cursor -----------------------------------------------------------------------

void VKTextFieldTTF::initCursorTexture(float height) {
  if (m_pCursor != nullptr) {
    m_pCursor->stopAllActions();
    removeChild(m_pCursor);
  }
  m_pCursor = VCursorBar::create();
  m_pCursor->setContentSize(Size{kCursorWidth, height});
  // Anchored at the left edge and half its height, so the cursor's position is the middle of its
  // left side.
  m_pCursor->setAnchorPoint(Point{0, 0.5f});
  m_pCursor->setVisible(false);
  // The resting place for an empty text; its y is also the base line height that cursorToEnd
  // starts from.
  m_cursorPos = Point{0, getContentSize().height / 2};
  m_pCursor->setPosition(m_cursorPos);
  addChild(m_pCursor);
  // The old blink belonged to the removed cursor. Clearing it lets onEnter start one on the new
  // cursor.
  m_pCursorAction = nullptr;
}

void VKTextFieldTTF::setCursorVisible(bool visible) {
  if (m_pCursor != nullptr) {
    m_pCursor->setVisible(visible);
  }
}

bool VKTextFieldTTF::isCursorVisible() const { return m_pCursor != nullptr && m_pCursor->isVisible(); }

void VKTextFieldTTF::setCursorPosX(float x) {
  if (m_pCursor != nullptr) {
    m_pCursor->setPosition(x, m_pCursor->getPositionY());
  }
}

Point VKTextFieldTTF::getCursorPosition() const { return m_pCursor != nullptr ? m_pCursor->getPosition() : Point{}; }

void VKTextFieldTTF::cursorToEnd() {
  if (m_pCursor == nullptr) {
    return;
  }
  if (!m_bCanNewLine) {
    // The label's width is the end of the text only after showText has run, so callers update the
    // label first.
    m_pCursor->setPosition(m_pText.empty() ? 0 : getContentSize().width, m_cursorPos.y);
    return;
  }
  // The label grows upwards from its bottom line, where the base y is; a
  // fresh empty line is not drawn yet, so the cursor stands one line lower.
  if (m_lines.empty() || m_lines.back().empty()) {
    float down = m_lines.size() > 1 ? m_fLineHeight : 0;
    m_pCursor->setPosition(0, m_cursorPos.y - down);
    return;
  }
  m_pCursor->setPosition(measure(m_lines.back()), m_cursorPos.y);
}

void VKTextFieldTTF::onEnter() {
  TextField::onEnter();
  registerTouches();
  // A blink lasts 0.25 s out and 0.25 s in, half a second in all. The null check prevents a second
  // blink on the same cursor.
  if (m_pCursor != nullptr && m_pCursorAction == nullptr) {
    platform::Action* blink = platform::RepeatForever::create(
        platform::Sequence::create({platform::FadeOut::create(kBlinkHalf), platform::FadeIn::create(kBlinkHalf)}));
    m_pCursorAction = blink;
    m_pCursor->runAction(blink);
  }
}

void VKTextFieldTTF::onExit() {
  unregisterTouches();
  if (m_pCursor != nullptr && m_pCursorAction != nullptr) {
    m_pCursor->stopAction(m_pCursorAction);
    // Cleared so that the next onEnter starts the blinking again.
    m_pCursorAction = nullptr;
  }
  TextField::onExit();
}

void VKTextFieldTTF::update(float dt) { TextField::update(dt); }

void VKTextFieldTTF::setColor(platform::Color3B color) {
  TextField::setColor(color);
  if (m_pCursor != nullptr) {
    m_pCursor->setColor(color);
  }
}

void VKTextFieldTTF::readFromPlist(platform::Dictionary* dict, const char* key) {
  // The field is laid out by its edit box; only the section is looked up.
  (void)VControl::getSectionByKey(dict, key);
}
