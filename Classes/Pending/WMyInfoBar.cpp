/*
 * Leaves making the window to the platform's createAutoreleased helper.
 */
#include "Pending/WMyInfoBar.h"

#include "Platform/core/Ref.h"

WMyInfoBar* WMyInfoBar::create() { return platform::createAutoreleased<WMyInfoBar>(); }
