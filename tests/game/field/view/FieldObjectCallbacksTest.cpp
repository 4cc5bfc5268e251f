/*
 * Checks the small callbacks behind field object searches and map touches: a position test, a
 * target test and a map-cell try. Each factory is given its values first and returns a function
 * that is called later, on an actor or with no argument. The actors have a separate visual object,
 * whose active state decides whether they count, and a recording map service tells what the cell
 * try asked for. The tilemap id list, the user's formation and the field location are shared
 * state, so the tests set them before the callbacks run.
 */
#include "game/field/view/FieldObjectCallbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/FormationEntry.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldObjectCallbacks;

// An actor whose visual is a child object's transform.
class VisualActor : public game::FieldActor {
public:
    // The actor counts as hidden or shown by the object this component sits on, not by the actor's
    // own object, which stays active in these tests.
    eng::Component* GetVisual() const override { return visual; }
    eng::Component* visual = nullptr;
};

// Map services whose two touch queries answer as told and count their calls.
class TouchMap : public game::FieldMapServices {
public:
    eng::Vector2Int GetMapSize() const override { return {10, 10}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {};
    }
    bool TestPoint(const eng::Vector2& point) override {
        // The point is noted before the answer is given, so a refused point counts as asked too.
        asked.push_back(point);
        return picks;
    }
    bool ConfirmPoint(bool flag) override {
        confirmed.push_back(flag);
        return true;
    }
    bool picks = false;
    std::vector<eng::Vector2> asked;
    std::vector<bool> confirmed;
};

class FieldObjectCallbacksTest : public EngineTest {
protected:
    VisualActor& Actor(const eng::Vector3& position, std::int32_t id, bool visible) {
        eng::GameObject* object = eng::GameObject::Create("Actor");
        auto* actor = object->AddComponent<VisualActor>();
        eng::GameObject* visual = eng::GameObject::Create("Visual");
        visual->transform()->SetParent(object->transform(), false);
        visual->SetActive(visible);
        actor->visual = visual->transform();
        object->transform()->set_localPosition(position);
        auto data = std::make_shared<game::FieldObjectData>();
        data->id = id;
        actor->SetEntityData(data);
        return *actor;
    }
};

TEST_F(FieldObjectCallbacksTest, PositionAndTargetTestsSkipHiddenVisualsAndCountTilemapObjectsAboveOne) {
    const VisualActor& shown = Actor({16.0f, 8.0f, 0.0f}, 40, true);
    const VisualActor& hidden = Actor({16.0f, 8.0f, 0.0f}, 41, false);
    // Its position is the origin, so it fails the position test by distance, while the hidden
    // actor fails although it is on the right spot.
    const VisualActor& tilemap = Actor({0.0f, 0.0f, 0.0f}, 42, true);
    game::TilemapObjectIds::List() = {42};

    const auto atPosition = FieldObjectCallbacks::IsAtCapturedPosition({16.0f, 8.0f, 0.0f});
    EXPECT_TRUE(atPosition(shown));
    EXPECT_FALSE(atPosition(hidden)) << "a hidden visual is never there";
    EXPECT_FALSE(atPosition(tilemap));
    EXPECT_FALSE(game::FieldActor::IsObjectActive(nullptr));

    struct Case {
        int count;
        bool shownPasses;
        bool tilemapPasses;
    };
    // With 0 or 1 both visible actors pass; with 2 the one whose id, 42, is on the tilemap list
    // still passes and the one with id 40 does not.
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, true}}) {
        SCOPED_TRACE(c.count);
        const auto eligible = FieldObjectCallbacks::IsEligibleTarget(c.count);
        EXPECT_EQ(eligible(shown), c.shownPasses);
        EXPECT_EQ(eligible(tilemap), c.tilemapPasses);
        EXPECT_FALSE(eligible(hidden));
    }
}

TEST_F(FieldObjectCallbacksTest, ACellPickedOnTheMapResolvesTheLeaderSlotBeforeTheFollowUp) {
    game::UserDataManager& user = game::UserDataManager::Instance();
    user.Formation().clear();
    // Slots 0 and 2 hold character 0 and count as empty, which leaves slots 1 and 3 occupied; the
    // leader slot therefore goes from -1 to 1, then to 3, then back to 1.
    for (int character : {0, 11, 0, 13})
        user.Formation().push_back(std::make_shared<game::FormationEntry>(
            std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, character})));
    game::FieldLocationSaving::Install();  // the user data's slot search
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.SetLeaderSlot(-1);

    TouchMap map;
    game::FieldMapServices* services = nullptr;
    // The services are fetched through the function at the time of the call. The lambda holds the
    // variable by reference, so setting it later changes what the same callback sees.
    const auto tryCell =
        FieldObjectCallbacks::TryCellAndResolveSlot([&services] { return services; }, {3.0f, 4.0f});
    EXPECT_FALSE(tryCell()) << "no map services";
    services = &map;
    EXPECT_FALSE(tryCell()) << "the point picks nothing";
    // A refused point neither moves the leader slot nor reaches the confirmation.
    EXPECT_EQ(state.location.leaderSlot, -1);
    EXPECT_TRUE(map.confirmed.empty());

    map.picks = true;
    EXPECT_TRUE(tryCell());
    EXPECT_EQ(state.location.leaderSlot, 1) << "-1 counts as slot 0; the next occupied slot is 1";
    EXPECT_EQ(map.confirmed, std::vector<bool>{true});
    EXPECT_TRUE(tryCell());
    EXPECT_EQ(state.location.leaderSlot, 3);
    EXPECT_TRUE(tryCell());
    EXPECT_EQ(state.location.leaderSlot, 1) << "wraps to the first occupied slot";
    // One refused call and three accepted ones; the first call had no services to ask.
    EXPECT_EQ(map.asked.size(), 4u) << "asked once per call with services";
    EXPECT_EQ(map.asked.back(), (eng::Vector2{3.0f, 4.0f}));
}

}  // namespace
