// Rewards: relief, gift centre, login gift, lottery, activities, notices and
// sharing.
#include "AppFrame/dialogs/CommonLayout.h"

bool CommonLayout::initRewardWindows() { return true; }

void CommonLayout::listRewardWindows(std::vector<VControl*>&) const {}
