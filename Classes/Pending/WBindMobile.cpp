/*
 * Builds the phone-binding pop-up autoreleased, so a caller that keeps it must hold a reference.
 */
#include "Pending/WBindMobile.h"

#include "Platform/core/Ref.h"

WBindMobile* WBindMobile::create() { return platform::createAutoreleased<WBindMobile>(); }
