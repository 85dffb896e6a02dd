/*
 * Gets its new window from the platform's createAutoreleased helper.
 */
#include "Pending/WOtherGame.h"

#include "Platform/core/Ref.h"

WOtherGame* WOtherGame::create() { return platform::createAutoreleased<WOtherGame>(); }
