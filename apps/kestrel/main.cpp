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
#include "game/app/BootScenes.h"
#include "game/app/SaveRoundTrip.h"
#include "game/system/threading/MainThreadDispatcher.h"

namespace {

struct Options {
    std::filesystem::path data = "data/sample";
    std::filesystem::path saves = "build/run/persistent";
    std::filesystem::path input;  // an input script file; none by default
    int frames = 120;
    int saveSlot = 1;  // 0: no save demo
};

void Usage() {
    std::cerr << "usage: kestrel [--data DIR] [--saves DIR] [--frames N] [--input FILE] [--save-slot N]\n"
                 "  --save-slot N  after the frames, save the game to slot N and load it back (0: don't)\n";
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
        } else if ((arg == "--frames" || arg == "--save-slot") && i + 1 < argc) {
            int value = 0;
            try {
                value = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return false;
            }
            if (value < 0)
                return false;
            (arg == "--frames" ? options.frames : options.saveSlot) = value;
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

// The end of the demo: the game is saved to a slot and loaded back from its file. Prints what happened and
// answers whether the game came back equal.
bool RunSaveDemo(eng::EngineHost& host, int slot, std::ostream& out) {
    const eng::Ref<game::MainThreadDispatcher> dispatcher = game::MainThreadDispatcher::Instance();
    if (!dispatcher) {
        out << "kestrel: save demo skipped: start-up did not get far enough\n";
        return true;
    }
    const std::int32_t party = game::SaveRoundTrip::EnsureParty(4);
    game::SaveRoundTripResult result;
    dispatcher->StartCoroutine(game::SaveRoundTrip::Run(slot, result));
    // Reading a slot back takes a few frames; a load that cannot finish still ends the routine.
    for (int frame = 0; frame < 600 && !result.finished; ++frame)
        host.RunFrame();
    out << "kestrel: save demo: saving a party of " << party << " to slot " << slot << " in " << result.folder
        << '\n';
    if (!result.finished) {
        out << "kestrel: save demo: the load did not finish\n";
        return false;
    }
    if (result.saveCode != 1) {
        out << "kestrel: save demo: the save failed with code " << result.saveCode << '\n';
        return false;
    }
    if (!result.loaded) {
        out << "kestrel: save demo: slot " << slot << " could not be loaded back\n";
        return false;
    }
    if (!result.equal) {
        out << "kestrel: save demo: slot " << slot << " came back different: " << result.difference << '\n';
        return false;
    }
    out << "kestrel: save demo: loaded slot " << slot << " back: " << result.characters
        << " characters, user data and script variables equal\n";
    return true;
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

    bool demoFailed = false;
    std::ostringstream demo;
    if (options.saveSlot != 0 && !host.quitRequested())
        demoFailed = !RunSaveDemo(host, options.saveSlot, demo);

    const auto& entries = host.engine().console().entries();
    for (const eng::LogEntry& e : entries)
        std::cout << '[' << eng::LogTypeName(e.type) << "] " << e.text << '\n';
    std::cout << demo.str();
    // The game's own log lines are error-type entries by design; what fails a run is an exception that
    // escaped a component (a boot stage that cannot finish throws).
    const std::size_t exceptions = host.engine().console().Count(eng::LogType::Exception);
    std::cout << "kestrel: " << ran << " frames, " << eng::Time::time() << " s game time, " << entries.size()
              << " log entries, " << exceptions << " exceptions; reached: " << LastStage(entries) << '\n';
    return exceptions == 0 && !demoFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
