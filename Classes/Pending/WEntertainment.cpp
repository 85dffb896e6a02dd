/*
 * Builds the casino list window autoreleased; a caller that keeps it must hold a reference.
 */
#include "Pending/WEntertainment.h"

#include "Platform/core/Ref.h"

WEntertainment* WEntertainment::create() { return platform::createAutoreleased<WEntertainment>(); }
