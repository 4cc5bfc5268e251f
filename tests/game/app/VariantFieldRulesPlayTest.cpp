// The game's own field and party rules as the running game holds them: the host's keys start a new game,
// and once the party stands in Emberford the asset-name table carries the variant's two extra window
// entries, and the field's view rules, id table and party rules are the variant's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "game/app/PlayScriptOptions.h"
#include "game/data/hooks/CountRule.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/IdMapRule.h"
#include "game/data/hooks/KindTableRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/assets/NameMapTable.h"
#include "support/EngineTest.h"

namespace {

class VariantFieldRulesPlayTest : public EngineTest {
protected:
    static bool GroupHolds(const game::NameMapTable::Group& group, const std::string& key,
                           const std::string& name) {
        return std::find(group.begin(), group.end(), std::make_pair(key, name)) != group.end();
    }
};

TEST_F(VariantFieldRulesPlayTest, ANewGamesFieldRunsWithTheVariantsFieldAndPartyRules) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil(
        [] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            const game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetPlayer() != nullptr;
        },
        1200))
        << "the new game never reached the field";

    // The name table the start-up read: the window group and the list window group each gained one entry.
    const game::NameMapTable::Table& prefabs = game::NameMapTable::Instance().prefabNames();
    ASSERT_GE(prefabs.size(), 8u);
    EXPECT_TRUE(GroupHolds(prefabs[6].second, "SlotEditorFrame", "Window/SlotEditorFrame_v6"))
        << prefabs[6].first;
    EXPECT_TRUE(GroupHolds(prefabs[7].second, "SlotEditorList", "Window/SlotEditorList_v6"))
        << prefabs[7].first;

    game::ServiceHub& hub = game::ServiceHub::Instance();
    EXPECT_EQ(hub.Exposed<game::FieldViewRules>().GetCameraSize(), 96);
    float from = 0.0f;
    float to = 0.0f;
    hub.Exposed<game::FieldViewRules>().GetBillboardAltitudeRange(10.0f, from, to);
    EXPECT_EQ(from, 320.0f);
    EXPECT_FLOAT_EQ(to, 4.0f);
    EXPECT_EQ(hub.Exposed<game::IdMapRule>().GetMap().at(13), 8);
    EXPECT_EQ(hub.Exposed<game::KindTableRule>().GetTableA().size(), 16u);
    EXPECT_EQ(hub.Exposed<game::CountRule>().CountFits(7, 2), 3);
}

}  // namespace
