// Matches: information and sign-up, ranking, relive and diploma.
#include "AppFrame/dialogs/CommonLayout.h"

bool CommonLayout::initMatchWindows() { return true; }

void CommonLayout::listMatchWindows(std::vector<VControl*>&) const {}
