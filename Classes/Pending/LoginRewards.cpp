/*
 * Counts and logs character id arrivals in a static counter, with no instance needed.
 */
#include "Pending/LoginRewards.h"

#include "Platform/core/Log.h"

int LoginRewards::characterIdsSeen = 0;

void LoginRewards::afterCharacterId() {
  ++characterIdsSeen;
  platform::Log::write("character id arrived; the login gift and activities are not built yet");
}
