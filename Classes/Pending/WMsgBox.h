#pragma once

// The message box has moved; this name stays until its last users change.
#include "AppFrame/dialogs/WMsgBox.h"
