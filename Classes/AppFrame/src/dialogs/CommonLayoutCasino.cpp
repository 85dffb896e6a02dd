// Casino mini-games: the container window, the poker slot and blackjack.
#include "AppFrame/dialogs/CommonLayout.h"

bool CommonLayout::initCasinoWindows() { return true; }

void CommonLayout::listCasinoWindows(std::vector<VControl*>&) const {}
