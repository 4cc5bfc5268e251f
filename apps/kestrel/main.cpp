// The headless host: boots the game on a data folder, steps frames and prints what the game logged.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/core/BootScenes.h"

namespace {

struct Options {
    std::filesystem::path data = "data/sample";
    std::filesystem::path saves = "build/run/persistent";
    std::filesystem::path input;  // an input script file; none by default
    int frames = 120;
};

void Usage() {
    std::cerr << "usage: kestrel [--data DIR] [--saves DIR] [--frames N] [--input FILE]\n";
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else if (arg == "--input" && i + 1 < argc) {
            options.input = argv[++i];
        } else if (arg == "--saves" && i + 1 < argc) {
            options.saves = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            try {
                options.frames = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return false;
            }
            if (options.frames < 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The boot chain writes one "Start-up: ..." line per stage; the last one says how far the run got.
std::string LastStage(const std::vector<eng::LogEntry>& entries) {
    static const std::string marker = "Start-up: ";
    std::string stage = "boot";
    for (const eng::LogEntry& e : entries)
        if (auto at = e.text.find(marker); at != std::string::npos)
            stage = e.text.substr(at + marker.size());
    return stage;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    if (!std::filesystem::is_directory(options.data)) {
        std::cerr << "kestrel: data folder not found: " << options.data << '\n';
        return 1;
    }

    eng::EngineConfig config;
    config.dataRoot = options.data;
    config.persistentRoot = std::filesystem::absolute(options.saves).lexically_normal();
    eng::EngineHost host(config);
    if (!options.input.empty()) {
        std::ifstream in(options.input, std::ios::binary);
        if (!in) {
            std::cerr << "kestrel: input script not found: " << options.input << '\n';
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            eng::InputScript::Current().Merge(eng::InputScript::Parse(text.str()));
        } catch (const std::exception& e) {
            std::cerr << "kestrel: " << options.input.string() << ": " << e.what() << '\n';
            return 2;
        }
    }
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kFirstScene);

    int ran = 0;
    while (ran < options.frames && !host.quitRequested()) {
        host.RunFrame();
        ++ran;
    }

    const auto& entries = host.engine().console().entries();
    for (const eng::LogEntry& e : entries)
        std::cout << '[' << eng::LogTypeName(e.type) << "] " << e.text << '\n';
    // The game's own log lines are error-type entries by design; what fails a run is an exception that
    // escaped a component (a boot stage that cannot finish throws).
    const std::size_t exceptions = host.engine().console().Count(eng::LogType::Exception);
    std::cout << "kestrel: " << ran << " frames, " << eng::Time::time() << " s game time, " << entries.size()
              << " log entries, " << exceptions << " exceptions; reached: " << LastStage(entries) << '\n';
    return exceptions == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
