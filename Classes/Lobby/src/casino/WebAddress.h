#pragma once

#include <string_view>

// Checks on values the service's lists hand to the host: addresses the host
// opens, packages it looks for or starts, and picture names joined to a
// folder.

// An http or https address with a host part.
bool isWebAddress(std::string_view address);
// An application package name: dot-separated parts of letters, digits and
// "_", each beginning with a letter; nothing a shell would read as more.
bool isPackageName(std::string_view name);
// A file name with no folder part: no "/" or "\\", not "." or "..".
bool isBareFileName(std::string_view name);
