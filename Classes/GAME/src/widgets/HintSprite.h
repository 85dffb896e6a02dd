#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/VBaseSprite.h"

// The discard hint for new players: a text that fades in and a pointing hand
// that rises and fades once a second, for as long as the table keeps it.
class HintSprite : public VBaseSprite {
 public:
  static constexpr int kCycleMs = 1000;
  static constexpr int kRiseMs = 200;
  static constexpr int kFadeFromMs = 746;

  static HintSprite* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

  platform::Sprite* getHand() const { return m_pHand.get(); }
  platform::Sprite* getText() const { return m_pText.get(); }

 private:
  platform::Ref<platform::Sprite> m_pHand;
  platform::Ref<platform::Sprite> m_pText;
};
