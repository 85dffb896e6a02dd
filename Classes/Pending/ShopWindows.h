#pragma once

// Stands in for what the shared windows ask of the share chooser until it is
// built: how often it was asked for.
namespace pending {

inline int& shareChooserOpens() {
  static int opens = 0;
  return opens;
}

inline void showShareChooser() { ++shareChooserOpens(); }

}  // namespace pending
