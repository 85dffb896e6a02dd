// Game shop, prize exchange, bag and the item popup.
#include "AppFrame/dialogs/CommonLayout.h"

bool CommonLayout::initGoodsWindows() { return true; }

void CommonLayout::listGoodsWindows(std::vector<VControl*>&) const {}
