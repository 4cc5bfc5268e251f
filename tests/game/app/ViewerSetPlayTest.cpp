/*
 * Drives a booted game from the title into the viewer set and out again, checking which assets are
 * loaded at each end. Each step waits on a condition with a limit, since the later checks mean
 * nothing until the scene change has happened. The fixture's two helpers supply the evidence: a
 * search of the console log and a lookup of loaded assets by group and name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/ui/Sprite.h"
#include "game/app/BootTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/ui/title/TitleSceneController.h"
#include "support/EngineTest.h"

namespace {

using game::AssetNameListTableB;

class ViewerSetPlayTest : public EngineTest {
protected:
    // Matches a substring of any entry still in the console, however old, so a true result doesn't
    // show that the line is recent.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    static bool Loaded(const std::string& group, const std::string& name) {
        return game::AssetLoader::Instance()->IsLoadedByName(group, name);
    }
};

TEST_F(ViewerSetPlayTest,
       TheTitlesWayToTheViewerSetComesUpOnceTheViewerAssetsAndTheLayoutsSpritesHaveLoaded) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogHas("Title: the loading set is told 'Title' is up"); }, 1200));
    auto* title = eng::FindObjectOfType<game::TitleSceneController>();
    ASSERT_NE(title, nullptr);

    title->LeaveC();
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Null until the current controller is of this type, so the null test must come before
            // the state is read.
            const auto set = registry.GetCurrentControllerAs<game::SceneSetControllerC>();
            return set != nullptr && set->CurrentState() == 1;
        },
        600));
    AssetNameListTableB& table = AssetNameListTableB::Instance();
    EXPECT_TRUE(table.IsReady());
    EXPECT_TRUE(Loaded(AssetNameListTableB::kPrefabGroup2, AssetNameListTableB::kSharedPrefabName));
    EXPECT_TRUE(Loaded("viewer_foes", "attack")) << "a sprite the sample's layout names";
    EXPECT_TRUE(Loaded("viewer_party", "cheer"));
    // Loading goes by name, not by whole group: "attack" of this same group is in while "spare" is
    // not.
    EXPECT_FALSE(Loaded("viewer_foes", "spare"));
    EXPECT_NE(AssetNameListTableB::GetDirect<eng::Sprite>("viewer_party", "idle"), nullptr);
    EXPECT_FALSE(LogHas("Viewer assets")) << "nothing refused, nothing missing";

    // Leaving for the loading set releases the table's lists; the whole common group stays.
    eng::FindObjectOfType<game::SceneSetHostC>()->ChangeSetState(game::SceneSetHostC::kLeaveState);
    ASSERT_TRUE(host.RunUntil(
        [&] { return registry.GetCurrentControllerAs<game::SceneSetControllerE>() != nullptr; }, 600));
    // The controller's change alone isn't taken as proof of the release; the checks below look two
    // frames later.
    host.RunFrames(2);
    EXPECT_FALSE(table.IsLayoutRead());
    EXPECT_FALSE(Loaded(AssetNameListTableB::kPrefabGroup1, "ViewerMain"));
    EXPECT_FALSE(Loaded("viewer_foes", "attack"));
    EXPECT_TRUE(Loaded(AssetNameListTableB::kCommonGroup, "labels"));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
