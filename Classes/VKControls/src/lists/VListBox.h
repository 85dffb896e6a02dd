#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/Scale9Sprite.h"
#include "VKControls/base/VControl.h"

class VListBox;

using VListSelectCallback = platform::Callback<void(VControl* sender, int index)>;

// A scrolling single column of text items over a stretchable back picture:
// the drop-down list of the combo box.
class VListBox : public VControl {
 public:
  static VListBox* create();
  VListBox();
  bool init() override;

  // Appends an item; returns the new count.
  int addItem(const char* text, void* data = nullptr);
  // Inserts before `index` (appends past the end); returns the new count.
  int insertItem(int index, const char* text);
  // Removes the item at `index` (nothing when out of range); the items after
  // it move up and take their new indexes as tags.
  void delItem(int index);
  void clear();
  // The first item whose text begins with `text`, or -1.
  int indexOf(const char* text) const;
  void setItemEnabled(int, bool) {}
  bool getItemEnabled(int) const { return true; }
  // The item's text, or null when out of range.
  const char* getItem(int index) const;
  int getCount() const { return static_cast<int>(m_items.size()); }
  void setItemIndex(int index) { m_nItemIndex = index; }
  int getItemIndex() const { return m_nItemIndex; }
  int getPressedIndex() const { return m_nPressedIndex; }
  template <class T>
  void setOnSelect(T* target, void (T::*member)(VControl*, int)) {
    m_pfnOnSelect = VListSelectCallback(target, member);
  }
  void setAutoSize(bool width, bool height);
  void setBackImage(const char* file, platform::Rect imageRect, platform::Rect capInsets);
  platform::Scale9Sprite* getBackImage() const { return m_pBack.get(); }
  bool isLayoutDirty() const { return m_bLayoutDirty; }
  void autoSize();
  void onItemSelect(int index);
  float getScrollOffset() const { return m_fScrollOffset; }
  platform::LabelTTF* getItemLabel(int index) const;

  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setScale(float scale) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setRotation(float degrees) override;
  void setContentSize(platform::Size size) override;
  void onExit() override;
  void visit() override;
  void setColor(platform::Color3B color) override;
  void select() override;
  void unselect() override;
  bool onTouchEnd(platform::Point point) override;
  void doTouchBegan(platform::Point local) override;
  void doTouchEnd(platform::Point local) override;
  void doTouchMove(platform::Point local) override;
  void doUpdate(float dt) override;
  void dark(bool flag) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

 private:
  platform::Ref<platform::LabelTTF> makeItem(const char* text) const;
  int itemForPosition(platform::Point local) const;
  float itemsHeight() const;
  void drawItems();

  std::vector<platform::Ref<platform::LabelTTF>> m_items;
  platform::Ref<platform::Scale9Sprite> m_pBack;
  int m_nItemIndex = -1;
  VListSelectCallback m_pfnOnSelect;
  float m_fScrollOffset = 0;
  float m_fLastTouchY = -1;
  bool m_bAutoWidth = false;
  bool m_bAutoHeight = false;
  bool m_bLayoutDirty = true;
  int m_nPressedIndex = -1;
};
