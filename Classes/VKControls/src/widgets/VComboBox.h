#pragma once

#include <cstdint>

#include "Platform/core/Ref.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VFocusFrame.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListBox.h"
#include "VKControls/widgets/VButton.h"

// A drop-down selector: a caption with the chosen item's text, a drop button
// and a list that opens below. The change callback fires when the list opens
// or closes and when an item is chosen; m_btDropState tells which.
class VComboBox : public VControl {
 public:
  enum DropState : std::uint8_t { kClosed = 0, kOpened = 1, kChosen = 2 };

  static VComboBox* create();
  bool init() override;

  int addItem(const char* text);
  void delItem(int index);
  const char* getItem(int index) const;
  int itemCount() const;
  int indexOf(const char* text) const;
  void setItemEnabled(int index, bool enabled);
  bool getItemEnabled(int index) const;
  void clearItems();
  int itemIndex() const { return m_nItemIndex; }
  // Outside the items: -1 and an empty caption. Fires nothing.
  void setItemIndex(int index);
  bool isOpen() const;
  template <class T>
  void setOnChange(T* target, void (T::*member)(VControl*)) {
    m_pfnOnChange = VSenderCallback(target, member);
  }

  static void readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key);
  static VFocusFrame m_defFocusImg;

  // Sub-sections "button", "list" and "txtCurrent".
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  int onNavigate(int key) override;
  bool isGrayScale() const override { return m_pBtnDrop->isGrayScale(); }
  void visit() override;

  VButton* dropButton() const { return m_pBtnDrop.get(); }
  VLabelTTF* caption() const { return m_pLabel.get(); }
  VListBox* list() const { return m_pList.get(); }

  platform::Ref<VButton> m_pBtnDrop;
  platform::Ref<VLabelTTF> m_pLabel;
  platform::Ref<VListBox> m_pList;
  int m_nItemIndex = -1;
  VSenderCallback m_pfnOnChange;
  std::uint8_t m_btDropState = kClosed;

 private:
  void onBtnDropClick(VControl* sender, platform::Point at);
  void onListItemClick(VControl* sender, int index);
  void onListNeedClose(VControl* sender);
  void placeList();
  void toggleList();
  void closeList();
  void fireChange();
  void markInList(int index);
};
