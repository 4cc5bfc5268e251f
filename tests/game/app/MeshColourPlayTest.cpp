// The particle meshes' colours in the running game: the UI scene reads the sample's colour file while its
// managers load, before any effect does, and says how many meshes it holds colours for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MeshColourPlayTest, TheUiSceneReadsTheSamplesMeshColoursOnceBeforeTheTitle) {
    testing_support::TempFolder temp{"kestrel-mesh-colours-play"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("opening_scene.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const std::string line = "UI scene: mesh colours read for 2 meshes";
    const std::size_t read = printed.find(line);
    ASSERT_NE(read, std::string::npos) << printed;
    EXPECT_EQ(printed.find(line, read + 1), std::string::npos) << "read once: " << printed;
    EXPECT_EQ(printed.find("mesh colour file"), std::string::npos) << "no error names the file: " << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
