#include "VKControls/widgets/VEditBox.h"

#include "Platform/core/Log.h"

using platform::Point;
using platform::Size;

VFocusFrame VEditBox::m_defFocusImg;

namespace {

const char* const kPlaceHolder = "请输入";
const char* const kFontName = "宋体";
constexpr int kFontSize = 28;
// The text sits this far inside the box.
constexpr float kInset = 8;
constexpr float kFrameSide = 5;
constexpr float kFrameTop = 8;

}  // namespace

VEditBox* VEditBox::create(platform::Node* node) {
  VEditBox* box = platform::createAutoreleased<VEditBox>();
  if (box == nullptr) {
    return nullptr;
  }
  box->m_pTextField = VKTextFieldTTF::make(kPlaceHolder, kFontName, kFontSize);
  box->m_pTextField->setOwner(box);
  box->m_pTextField->setAnchorPoint(Point{0, 0});
  if (node != nullptr) {
    node->addChild(box->m_pTextField, kTopZOrder);
  }
  return box;
}

VEditBox::~VEditBox() {
  // The field lives on another node: take it away with the box.
  if (m_pTextField != nullptr) {
    if (m_pTextField->isImeOpen()) {
      m_pTextField->detachWithIME();
    }
    m_pTextField->unregisterTouches();
    m_pTextField->removeFromParent();
  }
}

void VEditBox::readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key) {
  m_defFocusImg.readFromPlist(dict, key);
}

void VEditBox::setTopNode(platform::Node* node) {
  if (node == nullptr || m_pTextField->getParent() == node) {
    return;
  }
  platform::Ref<VKTextFieldTTF> keep = m_pTextField;
  m_pTextField->removeFromParent(false);
  node->addChild(m_pTextField, kTopZOrder);
}

void VEditBox::setOwner(platform::Node* node) {
  if (node == nullptr || m_pTextField->getParent() == node) {
    return;
  }
  platform::Ref<VKTextFieldTTF> keep = m_pTextField;
  m_pTextField->removeFromParent(true);
  node->addChild(m_pTextField, kTopZOrder);
}

void VEditBox::setInputText(const std::string& text, bool showCursor) { m_pTextField->setRealText(text, showCursor); }

void VEditBox::closeIME() {
  if (VKTextFieldTTF::getFocusEditor() == m_pTextField.get()) {
    m_pTextField->closeIME();
  }
}

void VEditBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string font = section->string("fontname");
  if (!font.empty()) {
    m_pTextField->setFontName(font);
  }
  if (!section->string("fontsize").empty()) {
    int size = static_cast<int>(section->integer("fontsize"));
    if (size >= 1) {
      m_pTextField->setFontSize(static_cast<float>(size));
    }
    m_pTextField->initCursorTexture(static_cast<float>(size >= 1 ? size : kFontSize));
  }
  std::string colour = section->string("fontcolor");
  if (!colour.empty()) {
    if (auto parsed = platform::parseColor(colour)) {
      m_pTextField->setColor(*parsed);
    } else {
      platform::Log::write("layout %s: bad fontcolor \"%s\"", key, colour.c_str());
    }
  }
  std::string placeHolder = section->string("placeHolder");
  if (!placeHolder.empty()) {
    m_pTextField->setPlaceHolder(placeHolder);
  }
  if (section->integer("boCanNewLine") == 1) {
    m_pTextField->setCanNewLine(true);
  }
}

void VEditBox::setCanTouch(bool canTouch) {
  VControl::setCanTouch(canTouch);
  if (!canTouch) {
    m_pTextField->unregisterTouches();
  }
}

void VEditBox::setContentSize(Size size) {
  VControl::setContentSize(size);
  if (m_pTextField != nullptr) {
    m_pTextField->setBoxSize(size);
  }
}

void VEditBox::setVisible(bool visible, bool showCursor) {
  m_pTextField->setVisible(visible);
  m_pTextField->setCursorVisible(visible && showCursor);
  m_pTextField->setCursorPosX(getInputText().empty() ? 0 : m_pTextField->getContentSize().width);
  if (visible && isCanTouch() && !m_pTextField->isTouchRegistered()) {
    m_pTextField->registerTouches();
  }
  VControl::setVisible(visible);
}

void VEditBox::doUpdate(float dt) {
  m_pTextField->update(dt);
  VControl::doUpdate(dt);
}

void VEditBox::doTouchEnd(Point local) {
  // A click that reached the box itself (the centre key, or a touch beside
  // the field). There is no touch of the field's to refuse, so the mark is
  // left alone: setting it here would swallow the next tap.
  m_pTextField->openIME();
}

void VEditBox::onFocusOff() {
  closeIME();
  VControl::onFocusOff();
}

bool VEditBox::hiddenByModal() const {
  VControl* modal = getModalWindow();
  return modal != nullptr && !modal->isSelfOrChild(this);
}

void VEditBox::placeTextField() {
  Point world = getWorldPosition();
  Point at = world + Point{kInset, kInset};
  if (m_pTextField->isCanNewLine()) {
    at.y = world.y + (getContentSize().height - m_pTextField->getContentSize().height - kInset);
  }
  m_pTextField->setPosition(at);
}

void VEditBox::draw() {
  m_pTextField->setVisible(!hiddenByModal());
  VControl::draw();
  placeTextField();
  if (!AllowNavigate || !isFocusControl()) {
    return;
  }
  Size size = getContentSize();
  m_defFocusImg.draw(Point{-kFrameSide, size.height * getScaleY() + kFrameTop},
                     Size{size.width + 2 * kFrameSide, size.height + kFrameTop}, std::nullopt);
}
