#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "game/app/BootFlowController.h"
#include "game/app/BootScenes.h"
#include "game/app/MainSceneRoot.h"

namespace boot_test {

// Starts the game through its one start-up chain on the engine's data folder, as the host does; the first
// frames run at once, the rest as the test steps them.
inline void Boot(eng::EngineHost& host) {
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kFirstScene);
}

// A file's whole text, as written (an input script of apps/kestrel/input, say); empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The main scene's state once its root is ready; -1 before.
inline int MainState() {
    const auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
    return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
}

// True once the boot flow has loaded master data and the message tables.
inline bool DataReady() {
    const auto* flow = eng::FindObjectOfType<game::BootFlowController>();
    return flow != nullptr && flow->dataReady;
}

// Every console line of a run, kept as it is written, for a test to search and to print when it fails.
class ConsoleLines {
public:
    void Attach(eng::Console& console) {
        console.set_listener([this](const eng::LogEntry& entry) { lines_.push_back(entry.text); });
    }
    bool Contains(const std::string& text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string All() const {
        std::string all;
        for (const std::string& line : lines_)
            all += line + "\n";
        return all;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace boot_test
