/*
 * Keeps one match ranking for the whole run and looks players up in it by nickname.
 */
#include "Pending/WMatchPlayerList.h"

#include <cstring>

WMatchPlayerList* WMatchPlayerList::singleton() {
  static WMatchPlayerList* list = new WMatchPlayerList();
  return list;
}

// Compares exactly, case included, and the first of two equal nicknames wins; a null nickname
// finds nobody. The result points into entries, so clearing or growing the list invalidates it.
const MATCHPLAYERORD* WMatchPlayerList::getMatchPlayer(const char* nickname) const {
  for (const MATCHPLAYERORD& entry : entries) {
    if (nickname != nullptr && std::strcmp(entry.m_sNickName, nickname) == 0) {
      return &entry;
    }
  }
  return nullptr;
}
