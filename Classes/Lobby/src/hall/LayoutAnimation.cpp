/*
 * Builds animations from layout sections and moves a single focus mark between rows. A section
 * goes through create, which registers the file, makes the animation by name and places it. The
 * mark is then attached to a row by showFocusMark and taken off by hideFocusMark, so the same
 * object serves the whole list.
 */
#include "Lobby/hall/LayoutAnimation.h"

#include <string>

#include "Platform/actions/KeyframeData.h"
#include "Platform/core/Log.h"

namespace layoutanim {

platform::KeyframeAnimation* create(platform::Dictionary* section) {
  if (section == nullptr) {
    return nullptr;
  }
  std::string file = section->string("csbFile");
  std::string name = section->string("name");
  // The file goes into the cache before the animation is asked for by name; without a file, the
  // name must already be known there.
  if (!file.empty()) {
    platform::KeyframeCache::shared().addFile(file);
  }
  platform::KeyframeAnimation* animation = platform::KeyframeAnimation::create(name);
  if (animation == nullptr) {
    platform::Log::write("the lobby's animation %s (%s) could not be made", name.c_str(), file.c_str());
    return nullptr;
  }
  animation->setPosition(offset(section));
  return animation;
}

platform::Point offset(platform::Dictionary* section) {
  if (section == nullptr) {
    return {};
  }
  return section->point("pos").value_or(platform::Point{});
}

void playFirst(platform::KeyframeAnimation* animation) {
  if (animation != nullptr && animation->movementCount() > 0) {
    animation->play(0);
  }
}

platform::KeyframeAnimation* createFocusMark(platform::Dictionary* section) {
  platform::KeyframeAnimation* mark = create(section);
  if (mark != nullptr) {
    mark->setVisible(false);
  }
  return mark;
}

void showFocusMark(platform::KeyframeAnimation* mark, platform::Node* row) {
  if (mark == nullptr || row == nullptr) {
    return;
  }
  // A node has one parent at a time, so the mark leaves its old row before it joins the new one.
  detachFocusMark(mark);
  row->addChild(mark);
  mark->setVisible(true);
  mark->play(0);
}

void hideFocusMark(platform::KeyframeAnimation* mark) {
  if (mark == nullptr) {
    return;
  }
  mark->setVisible(false);
  mark->stop();
  detachFocusMark(mark);
}

void detachFocusMark(platform::KeyframeAnimation* mark) {
  if (mark != nullptr && mark->getParent() != nullptr) {
    mark->removeFromParent();
  }
}

}  // namespace layoutanim
