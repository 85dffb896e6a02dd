#pragma once

// The shared windows have moved; this name stays until its last users change.
#include "AppFrame/dialogs/CommonLayout.h"
