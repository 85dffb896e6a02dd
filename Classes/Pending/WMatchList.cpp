/*
 * Builds the match list window autoreleased; a caller that keeps it must hold a reference.
 */
#include "Pending/WMatchList.h"

#include "Platform/core/Ref.h"

WMatchList* WMatchList::create() { return platform::createAutoreleased<WMatchList>(); }
