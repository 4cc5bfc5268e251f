// The headless host: boots the game on a data folder, steps frames and prints what the game logs as it
// happens. The run itself is game::HostRun, where the tests reach it.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The default data and save folders are the project's, wherever the host is started from.
#ifdef KESTREL_SOURCE_DIR
    const std::filesystem::path projectRoot = KESTREL_SOURCE_DIR;
#else
    const std::filesystem::path projectRoot;
#endif
    return game::HostRun::Main(args, std::cout, std::cerr, projectRoot);
}
