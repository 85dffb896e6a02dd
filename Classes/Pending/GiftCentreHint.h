#pragma once

// Stands in for the gift centre's hint refresh until the gift centre is
// built: counts how often the treasure box asked for it.
namespace pending {

inline int& giftCentreHintRefreshes() {
  static int refreshes = 0;
  return refreshes;
}

inline void refreshGiftCentreHint() { ++giftCentreHintRefreshes(); }

}  // namespace pending
