// The field screen's button guides in the running game: the game boots into Emberford, the field scene has
// handed its map view the two guides of its prefab, and the decide guide answers the field's own interface
// the map view holds: the default entry, then another entry, then hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/core/MessageKeys.h"
#include "game/event/manager/EventManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/IFieldKeyGuide.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/FieldKeyGuide.h"
#include "game/menu/owned/FieldMapKeyGuide.h"
#include "game/system/input/InputAction.h"
#include "support/EngineTest.h"

namespace {

// Checks that the guides held by the map controller are the expected concrete types and that calls
// through the field's interface reach the bar's list of requests. The test boots with the walk's
// input, waits until a map is current and no event is running, then takes the decide guide through
// its states in order. Each state builds on the one before, so the steps cannot be rearranged.
class FieldKeyGuidePlayTest : public EngineTest {};

TEST_F(FieldKeyGuidePlayTest, TheFieldSceneHandsItsMapViewBothGuidesAndTheyAnswerThroughTheFieldsInterface) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr && game::EventManager::HasInstance() &&
                   !game::EventManager::Instance()->IsRunning();
        },
        1200))
        << "the new game never entered the field";

    // The cast gives null both for a missing guide and for one of another type, so one check
    // covers both.
    auto* guide = dynamic_cast<game::owned::FieldKeyGuide*>(map->GetKeyGuide());
    ASSERT_NE(guide, nullptr) << "the field scene hands its map view the decide guide";
    ASSERT_NE(dynamic_cast<game::owned::FieldMapKeyGuide*>(map->GetMapKeyGuide()), nullptr);
    // Held by reference, so the later checks see the bar's current requests without fetching it
    // again.
    const game::KeyGuideBar& bar = *guide->guideBar;

    // Hidden first, so that the visible check below proves ShowDefault switches the guide on by
    // itself.
    guide->SetVisible(false);
    map->GetKeyGuide()->ShowDefault();
    Frames(1);
    EXPECT_TRUE(guide->gameObject()->activeInHierarchy());
    ASSERT_EQ(bar.requests().size(), 1u);
    EXPECT_EQ(bar.requests()[0].text, game::MessageKeys::At(game::owned::FieldKeyGuide::kDefaultPlace));
    ASSERT_EQ(bar.requests()[0].keys.size(), 1u);
    // Keys are compared by address: the request points at the shared action object itself.
    EXPECT_EQ(bar.requests()[0].keys[0], &game::InputAction::Decide) << "the decide glyph";

    // Replaces the default entry, so the list still has one request afterwards, not two. No frame
    // passes before the guide is hidden, and the entry has to survive that.
    map->GetKeyGuide()->SetEntry(game::MessageKeys::At(game::MessageKeys::GuideClose),
                                 game::InputAction::Cancel);
    map->GetKeyGuide()->SetVisible(false);
    Frames(1);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    ASSERT_EQ(bar.requests().size(), 1u);
    EXPECT_EQ(bar.requests()[0].text, game::MessageKeys::At(game::MessageKeys::GuideClose))
        << "kept while hidden";
    EXPECT_EQ(bar.requests()[0].keys[0], &game::InputAction::Cancel);
}

}  // namespace
