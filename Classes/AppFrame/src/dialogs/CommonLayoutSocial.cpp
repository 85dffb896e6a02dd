// Leaderboards, personal centre, help and feedback.
#include "AppFrame/dialogs/CommonLayout.h"

bool CommonLayout::initSocialWindows() { return true; }

void CommonLayout::listSocialWindows(std::vector<VControl*>&) const {}
