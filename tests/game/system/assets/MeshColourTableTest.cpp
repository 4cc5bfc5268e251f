/*
 * Checks that vertex colours are read from a JSON file into a table by mesh name and can be put on
 * a mesh. Each test writes a file into its own temporary data folder and points the registry at
 * it, then calls Load on the shared table. Every load starts by dropping the earlier contents, so
 * a failed one leaves the table empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"
#include "game/system/assets/MeshColourTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::MeshColourTable;

// A data folder of the test's own; the registry names the colour file at meshes/<file>. The asset store
// keeps what it read by address, so each file a test reads has a name of its own.
struct ColourFolder {
    void Write(const std::string& file, const char* text) const {
        std::filesystem::create_directories(folder.Path() / "meshes");
        // With a null text no file is written, yet the registry below still names it, so the
        // lookup succeeds and only the file is missing. The stream is a temporary that closes at
        // the end of the statement, so the text is on disk before any load.
        if (text != nullptr)
            std::ofstream(folder.Path() / "meshes" / (file + ".json")) << text;
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
            R"({"entries": [{"key": "particle_meshes", "value": {"entries": [{"key": "mesh_colours", "value": "meshes/)" +
            file + R"("}]}}]})"));
    }
    eng::EngineConfig Config() const {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = folder.Path();
        return config;
    }
    testing_support::TempFolder folder{"kestrel-mesh-colours"};
};

// The order of the bases matters: they are built from left to right, and Config reads the folder's
// path to set up EngineTest. With the two swapped, the path would be read from a folder not yet
// built.
class MeshColourTableTest : protected ColourFolder, public EngineTest {
protected:
    MeshColourTableTest() : EngineTest(Config()) {}

    // The error message Load raises, or empty when it loads.
    static std::string LoadError() {
        // Only the engine's exceptions become text; one of another type escapes and fails the
        // test.
        try {
            MeshColourTable::Instance().Load();
        } catch (const eng::Exception& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(MeshColourTableTest, LoadReadsEveryEntryInFileOrderAndReplacesWhatWasThere) {
    Write("colours", R"({"entries": [
        {"name": "spark", "colours": [{"r": 255, "g": 128, "b": 0, "a": 255}, {"r": 1, "g": 2, "b": 3, "a": 0}]},
        {"name": "smoke", "colours": []}]})");
    MeshColourTable& table = MeshColourTable::Instance();
    table.Set("stale", {{9, 9, 9, 9}});

    ASSERT_EQ(LoadError(), "");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.Find("stale"), nullptr) << "a load starts from an empty table";
    ASSERT_NE(table.Find("spark"), nullptr);
    EXPECT_EQ(*table.Find("spark"), (std::vector<eng::Color32>{{255, 128, 0, 255}, {1, 2, 3, 0}}));

    eng::Mesh* spark = eng::Mesh::Create("spark");
    ASSERT_TRUE(table.Apply(spark));
    ASSERT_EQ(spark->colors().size(), 2u);
    // The mesh's colour is turned back into bytes for the comparison, so 255, 128 and 0 must come
    // through the conversion unchanged.
    EXPECT_EQ(eng::Color32(spark->colors()[0]), eng::Color32(255, 128, 0, 255)) << "bytes survive the mesh";
}

TEST_F(MeshColourTableTest, AFileThatIsMissingOrBreaksARuleIsAnErrorNamingItAndLeavesTheTableEmpty) {
    struct Case {
        // Also used as the file name, so each has to be unique and valid as one.
        const char* what;
        const char* text;  // null: no file
        const char* message;
    };
    const std::vector<Case> cases{
        {"missing", nullptr, "the mesh colour file particle_meshes/mesh_colours is missing"},
        {"not JSON", "{entries", "particle_meshes/mesh_colours does not read"},
        {"a channel above a byte", R"({"entries": [{"name": "a", "colours": [{"r": 256}]}]})",
         "does not read"},
        {"no name", R"({"entries": [{"colours": []}]})", "has no name"},
        {"a name twice", R"({"entries": [{"name": "a"}, {"name": "a"}]})", "names the mesh 'a' twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.what, c.text);
        // An entry is put in first, so that the size of 0 below shows the failed load cleared the
        // table.
        MeshColourTable::Instance().Set("kept", {});
        const std::string error = LoadError();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(MeshColourTable::Instance().size(), 0u);
    }
}

}  // namespace
