#include "VKControls/base/CardSprite.h"

CardSprite* CardSprite::create() { return platform::createAutoreleased<CardSprite>(); }

bool CardSprite::init() {
  if (!VBaseSprite::init()) {
    return false;
  }
  setCanTouch(false);
  return true;
}

void CardSprite::setPosition(platform::Point position) {
  VBaseSprite::setPosition(position);
  if (m_pNode1 != nullptr) {
    m_pNode1->setPosition(position);
  }
  if (m_pNode2 != nullptr) {
    m_pNode2->setPosition(position);
  }
}

void CardSprite::setAttachedNodes(platform::Node* first, platform::Node* second) {
  m_pNode1 = first;
  m_pNode2 = second;
}
