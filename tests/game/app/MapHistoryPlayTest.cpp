// The party's map history in the running game: the new game comes up in Emberford, the party leaves through
// the town's exit onto Mistwood Road (a map of group kind 0: the history is cleared), through the road's east
// link into the Lantern Shrine (group kind 1: the road's link point is pushed) and down the shrine's stairs
// back onto the road (cleared again). Each link is started the way the step triggers start it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapLinkPoint.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/field/FieldLocationState.h"
#include "support/EngineTest.h"

namespace {

class MapHistoryPlayTest : public EngineTest {
protected:
    game::FieldMapController* Controller() {
        auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
        return scene != nullptr ? scene->GetMapController() : nullptr;
    }
    // Steps until the field stands on the map with no event running, then lets the arrival settle.
    bool ReachMap(std::int32_t mapId) {
        const bool reached = host.RunUntil(
            [&] {
                game::FieldMapController* map = Controller();
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       map->GetCurrentMap()->GetId() == mapId && map->GetPlayer() != nullptr &&
                       map->GetHost() != nullptr && game::EventManager::HasInstance() &&
                       !game::EventManager::Instance()->IsRunning();
            },
            1500);
        Frames(240);
        return reached;
    }
    // Starts the current map's link of the key as the step triggers do when the player faces into it.
    void UseLink(const std::string& key) {
        game::FieldMapController* map = Controller();
        ASSERT_NE(map, nullptr);
        for (const std::shared_ptr<game::MapLinkPoint>& point : map->mapListEntries)
            if (point != nullptr && point->HasKey(key)) {
                game::FieldActor* view = point->GetView();
                ASSERT_NE(view, nullptr);
                ASSERT_NE(map->GetHost()->StartObjectSequence(view, view->GetEntityData()->triggerKind,
                                                              view->gameObject()),
                          nullptr);
                return;
            }
        FAIL() << "the map has no link '" << key << "'";
    }
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string History() {
        game::FieldMapController* map = Controller();
        return map != nullptr && map->GetMapListState() != nullptr ? map->GetMapListState()->ToText()
                                                                   : "(none)";
    }
};

TEST_F(MapHistoryPlayTest, TheShrinesLinkPushesTheRoadsLinkPointAndAGroupOfKindZeroClearsIt) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
    const std::string text = boot_test::ReadText(path);
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("Event 'opening' ended"); }, 1500))
        << "the opening scene never ended";
    ASSERT_TRUE(ReachMap(1)) << "the new game never entered the town";
    ASSERT_EQ(Controller()->mapListEntries.size(), 3u)
        << "the town's links: its exit, the cellar door and the hedge gap";
    Controller()->GetMapListState()->Push(9, 9);

    UseLink("exit");
    ASSERT_TRUE(ReachMap(2)) << "the town's exit never led onto the road";
    EXPECT_EQ(History(), "") << "the road's group is of kind 0";
    ASSERT_EQ(Controller()->mapListEntries.size(), 2u) << "the road's west door and east link";

    UseLink("east");
    ASSERT_TRUE(ReachMap(3)) << "the road's east link never led into the shrine";
    EXPECT_EQ(History(), "2-2") << "the road's east link (map 2, object 2) pushed";
    Frames(2);
    Controller()->StoreLocationState();
    EXPECT_EQ(game::FieldLocationState::Instance().location.viewText, "2-2") << "the saved place keeps it";

    UseLink("stairs");
    ASSERT_TRUE(ReachMap(2)) << "the shrine's stairs never led back onto the road";
    EXPECT_EQ(History(), "");
}

}  // namespace
