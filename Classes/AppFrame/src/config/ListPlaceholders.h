#pragma once

#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

// Reads a property list of the resources and fills every ${name} placeholder
// of its texts (keys and nested sections included) from the deployment's
// settings, so that addresses and secrets never sit in the shipped lists.
// Null when the list is missing or damaged.
platform::Ref<platform::Dictionary> readExpandedList(const char* name);
// Fills the placeholders of a loaded list in place.
void expandPlaceholders(platform::Dictionary& list);
