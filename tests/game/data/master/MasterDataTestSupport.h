#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace master_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Installs a data folder's registry table directly, as the start-up sequence would after loading it.
inline void InstallRegistry(const std::filesystem::path& dataRoot) {
    game::ObjectRegistry::Instance().SetStore(
        game::RegistryTable::Parse(ReadFile(dataRoot / "registry.json")));
}

// A private copy of the sample data that a test may break; removed with the fixture.
class DataCopy {
public:
    DataCopy() {
        std::filesystem::copy(testing_support::SampleDataRoot() / "master", root_ / "master");
        std::filesystem::copy_file(testing_support::SampleDataRoot() / "registry.json",
                                   root_ / "registry.json");
    }
    const std::filesystem::path& root() const { return root_; }
    // The sample's maps, and the character groups their frame-animated objects show (without those, a map
    // holding one is not built).
    void CopyMaps() const {
        std::filesystem::copy(testing_support::SampleDataRoot() / "maps", root_ / "maps",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root_ / "field");
        std::filesystem::copy(testing_support::SampleDataRoot() / "field" / "characters",
                              root_ / "field" / "characters");
    }

private:
    testing_support::TempFolder temp_{"kestrel-master"};
    std::filesystem::path root_ = temp_.Path();
};

}  // namespace master_test

// An engine with the asset loader and master data on one object, and the registry table of `dataRoot`
// installed. Tests start the load themselves.
class MasterDataTestBase : public EngineTest {
protected:
    explicit MasterDataTestBase(eng::EngineConfig config = testing_support::DefaultTestConfig())
        : EngineTest(config), dataRoot(config.dataRoot) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        loader = managers->AddComponent<game::AssetLoader>();
        data = managers->AddComponent<game::MasterData>();
        master_test::InstallRegistry(dataRoot);
    }

    // Initialize + LoadRoutine on the master data component; answers whether the load ended within the
    // frames.
    bool LoadAll(int maxFrames = 30) {
        data->Initialize();
        routine = data->StartCoroutine(data->LoadRoutine());
        return host.RunUntil([this] { return routine.IsFinished(); }, maxFrames);
    }

    std::filesystem::path dataRoot;
    game::AssetLoader* loader = nullptr;
    game::MasterData* data = nullptr;
    eng::Coroutine routine;
};

// The fixture over a private copy of the sample data, for tests that break a table.
struct DataCopyHolder {
    master_test::DataCopy copy;
};

class CopiedDataTest : protected DataCopyHolder, public MasterDataTestBase {
protected:
    CopiedDataTest() : MasterDataTestBase(ConfigFor(copy.root())) {}

    static eng::EngineConfig ConfigFor(const std::filesystem::path& root) {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = root;
        return config;
    }
    void WriteTable(const std::string& name, const std::string& text) {
        master_test::WriteFile(copy.root() / "master" / (name + ".csv"), text);
    }
    // The rows added at the end of the copy's table.
    void Append(const std::string& table, const std::string& rows) {
        const auto path = copy.root() / "master" / (table + ".csv");
        master_test::WriteFile(path, master_test::ReadFile(path) + rows);
    }
    // The copy's table without the rows whose id (the first cell) lies from `first` to `last`.
    void LeaveOutRows(const std::string& table, std::int32_t first, std::int32_t last) {
        const auto path = copy.root() / "master" / (table + ".csv");
        std::istringstream in(master_test::ReadFile(path));
        std::string kept;
        std::string line;
        for (bool header = true; std::getline(in, line); header = false) {
            const std::int32_t id = header || line.empty() ? 0 : std::atoi(line.c_str());
            if (!header && id >= first && id <= last)
                continue;
            kept += line + "\n";
        }
        master_test::WriteFile(path, kept);
    }
};
