// The headless host: boots the game on a data folder, steps frames and prints what the game logged.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Options {
    std::filesystem::path data = "data/sample";
    std::filesystem::path saves = "build/run/persistent";
    int frames = 120;
};

void Usage() { std::cerr << "usage: kestrel [--data DIR] [--saves DIR] [--frames N]\n"; }

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else if (arg == "--saves" && i + 1 < argc) {
            options.saves = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            try {
                options.frames = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return false;
            }
            if (options.frames < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Stands in the first scene until the start-up controller exists.
class BootMarker final : public eng::MonoBehaviour {
public:
    void Start() override { eng::Debug::Log("Boot scene started"); }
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
    eng::SceneCatalog::Register("Boot", [](eng::Scene) {
        eng::GameObject::Create("Boot")->AddComponent<BootMarker>();
    });
    host.Boot("Boot");

    int ran = 0;
    while (ran < options.frames && !host.quitRequested()) {
        host.RunFrame();
        ++ran;
    }

    const auto& entries = host.engine().console().entries();
    for (const eng::LogEntry& e : entries) std::cout << '[' << eng::LogTypeName(e.type) << "] " << e.text << '\n';
    const std::size_t problems = host.engine().console().Count(eng::LogType::Error) +
                                 host.engine().console().Count(eng::LogType::Exception);
    std::cout << "kestrel: " << ran << " frames, " << eng::Time::time() << " s game time, " << entries.size()
              << " log entries, " << problems << " errors\n";
    return problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
