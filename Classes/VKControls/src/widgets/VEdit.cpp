#include "VKControls/widgets/VEdit.h"

#include "Platform/core/Log.h"
#include "Platform/input/TouchDispatcher.h"

using platform::Point;
using platform::Size;

namespace {

const Size kBoxSize{400, 100};
const char* const kBackPicture = "pic/iphone/common/box9.png";
const char* const kPlaceHolder = "请输入账号";
constexpr int kMaxLength = 20;
constexpr int kTouchPriority = -128;
constexpr float kFontSize = 28;

}  // namespace

VEdit* VEdit::create(platform::Node* layer) {
  VEdit* edit = platform::createAutoreleased<VEdit>();
  if (edit != nullptr && layer != nullptr) {
    layer->addChild(edit->m_pBox, kBoxZOrder, kBoxTag);
  }
  return edit;
}

bool VEdit::init() {
  if (!VControl::init()) {
    return false;
  }
  m_pBox = platform::Node::create();
  m_pBox->setContentSize(kBoxSize);
  m_pBack = platform::Scale9Sprite::create(kBackPicture, platform::Rect{}, platform::Rect{});
  m_pBack->setAnchorPoint(Point{0, 0});
  m_pBack->setContentSize(kBoxSize);
  m_pBox->addChild(m_pBack);
  m_pField = platform::TextField::create(kPlaceHolder, "", kFontSize);
  m_pField->setColor(platform::colors::kWhite);
  m_pField->setString("");
  m_pField->setMaxLength(kMaxLength);
  m_pField->setAnchorPoint(Point{0, 0});
  m_pField->setDimensions(kBoxSize);
  m_pBox->addChild(m_pField);
  setContentSize(kBoxSize);
  platform::TouchDispatcher::shared().addTargetedDelegate(this, this, kTouchPriority, false);
  return true;
}

VEdit::~VEdit() {
  platform::TouchDispatcher::shared().removeDelegate(this);
  if (m_pBox != nullptr) {
    m_pBox->removeFromParent();
  }
}

void VEdit::setPosition(Point position) {
  VControl::setPosition(position);
  if (m_pBox != nullptr) {
    m_pBox->setPosition(getWorldPosition());
  }
}

bool VEdit::inBox(Point world) const {
  if (m_pBox->getParent() == nullptr || !m_pBox->isVisible()) {
    return false;
  }
  Point local = m_pBox->convertToNodeSpace(world);
  return platform::Rect{Point{0, 0}, m_pBox->getContentSize()}.contains(local);
}

bool VEdit::onTouchBegan(const platform::Touch& touch) { return inBox(touch.location) || isEditing(); }

void VEdit::onTouchEnded(const platform::Touch& touch) {
  if (inBox(touch.location)) {
    if (!isEditing()) {
      m_pField->attachWithIME();
      editBoxEditingDidBegin();
    }
  } else if (isEditing()) {
    m_pField->detachWithIME();
    editBoxEditingDidEnd();
  }
}

void VEdit::editBoxEditingDidBegin() { platform::Log::write("editBoxEditingDidBegin"); }

void VEdit::editBoxEditingDidEnd() { platform::Log::write("editBoxEditingDidEnd"); }
