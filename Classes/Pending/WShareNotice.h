#pragma once

// Stands in for the share-notice window until it is built: only whether it
// is showing, which the login scene reads each frame.
class WShareNotice {
 public:
  static WShareNotice* singleton();
  bool isVisible() const { return visible; }

  bool visible = false;
};
