#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"

// One row of a list view: an optional background picture and one cell
// control per column. A row's parent must be the list view that holds it.
class VListItem : public VControl {
 public:
  static VListItem* create();
  static VListItem* create(const char* file);

  // Replaces the row picture and gives the row the picture's size; false
  // when there is no such picture.
  bool loadImage(const char* file);
  // Scales the row picture so that it covers `size`.
  void resetImgSize(platform::Size size);
  // Adds the next cell, aligned in its column, with z-order and tag `z`.
  void addSubitem(VControl* control, int z);
  // The i-th cell, or null.
  VControl* getSubitem(int index) const;
  // Removes every cell.
  void clean();

  void visit() override;
  platform::Sprite* getImage() const { return m_pImage.get(); }

 private:
  platform::Ref<platform::Sprite> m_pImage;
};
