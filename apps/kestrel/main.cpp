// The headless host: boots the game on a data folder, steps frames and prints what the game logged.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "game/data/master/MasterDataStartup.h"
#include "game/system/messages/MessageTableStartup.h"
#include "game/system/sound/SoundStartup.h"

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

// What the run achieved, stage by stage, for the summary line and the exit code.
struct RunReport {
    bool bootFailed = false;
    std::string stage = "boot";
};

// Stands in the first scene until the start-up controller exists: loads the master tables, then brings up
// the sound manager and the message tables in the configured language.
class BootStages final : public eng::MonoBehaviour {
public:
    RunReport* report = nullptr;
    void Start() override {
        eng::Debug::Log("Boot scene started");
        game::MasterDataStartup::Start([r = report](const game::MasterDataLoadReport& data) {
            if (!data.loaded) {
                r->bootFailed = true;
                return;
            }
            r->stage = "master data";
            game::SoundStartup::Start();
            game::MessageTableStartup::Start([r](const game::MessageTableLoadReport& texts) {
                if (!texts.loaded) {
                    r->bootFailed = true;
                    return;
                }
                r->stage = "message tables";
            });
        });
    }
};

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
    RunReport report;
    eng::SceneCatalog::Register("Boot", [&report](eng::Scene) {
        eng::GameObject::Create("Boot")->AddComponent<BootStages>()->report = &report;
    });
    host.Boot("Boot");

    int ran = 0;
    while (ran < options.frames && !host.quitRequested()) {
        host.RunFrame();
        ++ran;
    }

    const auto& entries = host.engine().console().entries();
    for (const eng::LogEntry& e : entries)
        std::cout << '[' << eng::LogTypeName(e.type) << "] " << e.text << '\n';
    // The game's own log lines are error-type entries by design; what fails a run is an exception that
    // escaped a component or a boot stage that could not finish.
    const std::size_t exceptions = host.engine().console().Count(eng::LogType::Exception);
    std::cout << "kestrel: " << ran << " frames, " << eng::Time::time() << " s game time, " << entries.size()
              << " log entries, " << exceptions << " exceptions; reached: " << report.stage
              << (report.bootFailed ? " (boot failed)" : "") << '\n';
    return exceptions == 0 && !report.bootFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
