#pragma once

#include "Platform/core/Ref.h"
#include "Platform/input/TextField.h"
#include "Platform/input/Touch.h"
#include "Platform/render/Scale9Sprite.h"
#include "VKControls/base/VControl.h"

// A plain edit box: a framed text field on a layer of its own, kept at the
// control's world position. A tap on it starts editing, a tap elsewhere ends
// it.
class VEdit : public VControl, public platform::TouchDelegate {
 public:
  static constexpr int kBoxZOrder = 10000;
  static constexpr int kBoxTag = 10000;

  // The box joins `layer` when one is given.
  static VEdit* create(platform::Node* layer);
  ~VEdit() override;
  bool init() override;

  platform::Node* getEditBox() const { return m_pBox.get(); }
  platform::TextField* getField() const { return m_pField.get(); }
  bool isEditing() const { return m_pField->isAttached(); }

  void setPosition(platform::Point position) override;
  using VControl::setPosition;

  bool onTouchBegan(const platform::Touch& touch) override;
  void onTouchEnded(const platform::Touch& touch) override;
  using VControl::onTouchBegan;

  void editBoxEditingDidBegin();
  void editBoxEditingDidEnd();

 private:
  bool inBox(platform::Point world) const;

  platform::Ref<platform::Node> m_pBox;
  platform::Ref<platform::Scale9Sprite> m_pBack;
  platform::Ref<platform::TextField> m_pField;
};
