#pragma once

#include <cstdint>

#include "Platform/core/Ref.h"
#include "VKControls/base/VBaseSprite.h"

// Base of the tile and playing-card sprites: the card byte (kNoCard for
// none), a selected (raised) state, a highlight state and two nodes that move
// with the card.
class CardSprite : public VBaseSprite {
 public:
  static constexpr std::uint8_t kNoCard = 255;

  static CardSprite* create();
  // The timed sprite's init; a card takes no touches of its own.
  bool init() override;

  virtual void setCard(std::uint8_t card) { m_btCard = card; }
  virtual std::uint8_t getCard() const { return m_btCard; }
  virtual void setChecked(bool checked) { m_bChecked = checked; }
  virtual bool isChecked() const { return m_bChecked; }
  virtual bool isHighLight() const { return m_bHighLight; }
  virtual void setHighLight(bool highLight) { m_bHighLight = highLight; }

  // The card and both attached nodes take the position.
  void setPosition(platform::Point position) override;
  using VBaseSprite::setPosition;

  void setAttachedNodes(platform::Node* first, platform::Node* second);
  platform::Node* attachedNode1() const { return m_pNode1.get(); }
  platform::Node* attachedNode2() const { return m_pNode2.get(); }
  void setOwner(platform::Object* owner) { m_pOwner = owner; }
  platform::Object* getOwner() const { return m_pOwner.get(); }

 protected:
  platform::Ref<platform::Node> m_pNode1;
  platform::Ref<platform::Node> m_pNode2;
  std::uint8_t m_btCard = kNoCard;
  bool m_bChecked = false;
  bool m_bHighLight = false;
  platform::Weak<platform::Object> m_pOwner;
};
