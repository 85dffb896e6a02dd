#pragma once

#include <functional>
#include <optional>

#include "Options.h"

namespace CLI {
class App;
}

namespace desktop {

// Parses the shared options (and any extra ones a program adds through
// `extra`). Returns the exit status when the program should stop at once:
// 0 after --help, 2 after a bad option, with one clear line on stderr.
std::optional<int> parseCommandLine(int argc, char** argv, const char* about, Options& options,
                                    const std::function<void(CLI::App&)>& extra = {});

}  // namespace desktop
