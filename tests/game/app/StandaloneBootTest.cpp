/*
 * Boots the standalone UI entry on the test host and checks its finished state, and separately the
 * content scale for several screen sizes. Both tests set the resolution and let one frame pass
 * before going on. The boot test then waits on the entry's state and uses the console log to
 * explain a timeout.
 */
#include "game/app/StandaloneBoot.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Find.h"
#include "engine/platform/Screen.h"
#include "game/app/BootScenes.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/fonts/FontManager.h"
#include "support/EngineTest.h"

namespace {

using game::StandaloneBoot;

class StandaloneBootTest : public EngineTest {
protected:
    std::string Log() {
        std::string text;
        const auto& entries = console().entries();
        // Keeps the last 12 entries; the size is unsigned, so with 12 or fewer the start must be
        // 0, as the subtraction could wrap.
        for (std::size_t i = entries.size() > 12 ? entries.size() - 12 : 0; i < entries.size(); ++i)
            text += entries[i].text + "\n";
        return text;
    }
};

TEST_F(StandaloneBootTest, OnlyAnExactFourToThreeScreenScalesTheContent) {
    // 1600 x 1200 reduces to 4:3 and gives 0.75, while 1366 x 768 is about 1.78 and stays at 1.
    const std::pair<std::pair<int, int>, float> cases[] = {
        {{1024, 768}, 0.75f}, {{1600, 1200}, 0.75f}, {{1280, 720}, 1.0f}, {{1366, 768}, 1.0f}};
    for (const auto& [size, scale] : cases) {
        eng::Screen::SetResolution(size.first, size.second, eng::FullScreenMode::Windowed);
        Frames(1);
        EXPECT_FLOAT_EQ(StandaloneBoot::ContentScale(), scale) << size.first << " x " << size.second;
    }
}

// The entry in a scene of its own with the managers it reaches: it loads what UI screens need, opens the
// first screen and only after the fonts counts as started.
TEST_F(StandaloneBootTest, TheStartIsDoneOnlyAfterTheFontsAndTheFirstScreenOpensBefore) {
    // A 4:3 size, set before the boot, makes the root's expected scale differ from the default 1.
    eng::Screen::SetResolution(1024, 768, eng::FullScreenMode::Windowed);
    Frames(1);
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kStandaloneScene);
    auto* boot = eng::FindObjectOfType<StandaloneBoot>();
    ASSERT_NE(boot, nullptr);
    eng::Transform* root = boot->contentRoot->transform();
    ASSERT_TRUE(host.RunUntil([&] { return boot->state == 1; }, 600)) << Log();
    EXPECT_TRUE(boot->firstScreenOpen());
    // By now state is 1, so the order shows only in the value recorded when the screen opened.
    EXPECT_EQ(boot->stateAtFirstScreen(), 0) << "the first screen's routines run while state is 0";
    EXPECT_TRUE(game::FontManager::Instance()->IsLoaded());
    EXPECT_TRUE(game::MasterData::Instance()->IsLoaded());
    EXPECT_TRUE(game::ObjectRegistry::Instance().HasStore());
    EXPECT_FLOAT_EQ(root->localScale().x, 0.75f);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
