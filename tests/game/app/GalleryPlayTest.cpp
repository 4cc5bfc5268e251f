#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Sprite.h"
#include "game/app/BootTestSupport.h"
#include "game/app/GallerySetScenes.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/gallery/GalleryModeControllers.h"
#include "game/system/gallery/GalleryScreens.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneAssetPreparer.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using game::GalleryDetailModeController;
using game::GalleryGridModeController;
using game::RecentAssetCache;

class GalleryPlayTest : public EngineTest {
protected:
    int LogCount(const std::string& text) {
        int count = 0;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    static constexpr const char* kGalleryTitleUp = "Title: the loading set is told 'Title' is up";
    static int GalleryState() {
        const auto set = game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerA>();
        return set != nullptr ? set->CurrentState() : -1;
    }
    bool WaitForState(int state) {
        return host.RunUntil([&] { return GalleryState() == state; }, 300);
    }
    void Tap(eng::KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        host.RunFrames(3);
    }
};

TEST_F(GalleryPlayTest, TheBootedSampleWalksTheGalleryFromTheGridToEachPictureAndLeavesForTheLoadingSet) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogCount(kGalleryTitleUp) == 1; }, 1200));

    // The switch the title's routes make, to the gallery set.
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    registry.LoadScene<game::SceneSetControllerA>();
    ASSERT_TRUE(host.RunUntil([&] { return registry.IsIdle(); }, 300));
    registry.CompleteLoad();

    // The grid comes up once both screens are built; the gallery's three pictures, its music.
    ASSERT_TRUE(WaitForState(1));
    auto* grid = eng::FindObjectOfType<GalleryGridModeController>();
    auto* detail = eng::FindObjectOfType<GalleryDetailModeController>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(grid->Screen(), nullptr);
    ASSERT_NE(detail->Screen(), nullptr);
    EXPECT_EQ(RecentAssetCache::Instance().maxIndex, 2);
    EXPECT_EQ(game::SoundManager::Instance()->GetMusicChannelSoundId(0), GalleryGridModeController::kMusicId);
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    EXPECT_TRUE(grid->Screen()->IsOpen());
    // The grid scene's asset preparer loaded the scene's three groups, then prepared its backdrop once under
    // the canvas's prepared parent.
    auto* preparer = eng::FindObjectOfType<game::SceneAssetPreparer>();
    ASSERT_NE(preparer, nullptr);
    EXPECT_EQ(preparer->transform()->root(), grid->transform());
    for (const char* group : {game::SceneAssetPreparer::kGroup1, game::SceneAssetPreparer::kGroup2,
                              game::SceneAssetPreparer::kGroup3}) {
        ASSERT_TRUE(game::AssetLoader::Instance()->HasGroup(group)) << group;
        EXPECT_TRUE(game::AssetLoader::Instance()->IsGroupLoaded(group)) << group;
    }
    ASSERT_TRUE(host.RunUntil(
        [preparer] {
            return preparer->GetInstanceLoaders().size() == 1u &&
                   preparer->GetInstanceLoaders().front()->IsComplete();
        },
        120));
    const eng::GameObject* backdrop = preparer->GetInstanceLoaders().front()->GetInstance();
    ASSERT_NE(backdrop, nullptr) << "the backdrop prefab came in";
    EXPECT_EQ(backdrop->name(), "GalleryBackdrop") << "the copy's first child";
    const eng::Transform* holder = backdrop->transform()->parent()->parent();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->parent(), nullptr);
    EXPECT_EQ(holder->parent()->gameObject()->name(), game::GallerySetScenes::kPreparedParentName);

    // Right to the road, Up wraps round by a row; Down comes back. Decide fades out before the detail.
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(grid->Screen()->Cursor(), 1);
    Tap(eng::KeyCode::Return);
    EXPECT_EQ(GalleryState(), 1) << "the detail comes only once the 0.6 s fade has covered the screen";
    EXPECT_FALSE(game::UiFader::Instance()->IsAtTarget());
    ASSERT_TRUE(WaitForState(2));
    EXPECT_TRUE(game::UiFader::Instance()->IsAtTarget());
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 1);
    EXPECT_FALSE(grid->Screen()->IsOpen());

    // The road's picture full size, then paging round from the last to the first.
    game::GalleryDetailScreen* screen = detail->Screen();
    ASSERT_TRUE(host.RunUntil([&] { return screen->Shown() != nullptr; }, 120));
    EXPECT_EQ(screen->Shown(), RecentAssetCache::Instance().LoadedSprite(2));
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    Tap(eng::KeyCode::RightArrow);
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 0);
    ASSERT_TRUE(host.RunUntil([&] { return screen->Shown() != nullptr; }, 120)) << "Emberford's picture";

    // Back: the grid on the picture last shown; back again leaves for the loading set with id 8.
    Tap(eng::KeyCode::Backspace);
    ASSERT_TRUE(WaitForState(1));
    EXPECT_EQ(grid->Screen()->Cursor(), 0);
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    Tap(eng::KeyCode::Backspace);
    ASSERT_TRUE(host.RunUntil(
        [&] { return registry.GetCurrentControllerAs<game::SceneSetControllerE>() != nullptr; }, 300));
    ASSERT_NE(registry.GetParameters(), nullptr);
    EXPECT_EQ(registry.GetParameters()->GetInt(game::ParameterSet::kIdKey, -1), 8);
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 0) << "leaving releases the gallery's pictures";
    ASSERT_TRUE(host.RunUntil([&] { return LogCount(kGalleryTitleUp) == 2; }, 1200)) << "the title again";

    for (const eng::LogEntry& entry : console().entries())
        EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
