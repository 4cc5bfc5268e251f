/*
 * Checks how the field map controller builds its transport state from the copied table50, switches
 * between transports and saves their places. Each test writes the table first, then runs LoadAll
 * and Initialize, because Initialize builds the area state from the loaded rows. Switching fills
 * the map state record partly from the table row and partly from the live entry. Storing writes an
 * entry's map and its actor's place into the user data singleton, and restoring reads them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::FieldMapController;
using party_test::Line;

// The controller's area state: the transports of the sample tables, plus a boat (2) with music 70 and
// sound 7.
class FieldMapControllerTransportsTest : public CopiedDataTest {
protected:
    // Column 1 is the use-terrain rule of the boat: 1 loads, while 9 makes the whole table fail.
    // Row 1 leaves the music and sound columns out, so they read as 0.
    void WriteTransports(std::int32_t boatType) {
        WriteTable("table50",
                   "header\n" + Line<game::Table50Record>({{0, 1}, {1, 1}, {7, 1}}) + "\n" +
                       Line<game::Table50Record>({{0, 2}, {1, boatType}, {5, 70}, {6, 7}, {7, 2}}) + "\n");
    }
    // Runs before the base fixture is torn down. The first test has already released the
    // controller by then, so Release has to bear a second call.
    ~FieldMapControllerTransportsTest() override { controller.Release(); }

    FieldMapController controller;
};

TEST_F(FieldMapControllerTransportsTest, SwitchingTheAreaFillsTheMapStateRecord) {
    WriteTransports(1);
    ASSERT_TRUE(LoadAll());
    controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, nullptr);
    game::TransportManager* areaState = controller.GetAreaState();
    ASSERT_NE(areaState, nullptr);
    EXPECT_EQ(areaState->GetDefaultId(), 1);
    // No transport is current yet: the record stays as it was (none).
    EXPECT_EQ(controller.SwitchArea(2), 0);
    EXPECT_EQ(controller.GetMapStateRecord(), nullptr);

    // Both entries start out unavailable, which is why the switch above returned 0. The map id is
    // set on the live entry and is not taken from the table.
    areaState->Find(1)->available = true;
    areaState->Find(2)->available = true;
    areaState->Find(2)->mapId = 3;
    EXPECT_EQ(controller.SwitchArea(2), 2);
    const game::MapStateRecord* record = controller.GetMapStateRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 2);
    EXPECT_EQ(record->kind, 2);
    // The 3 comes from the entry's mapId, while the music and sound below come from the table row.
    EXPECT_EQ(record->mapKey, 3);
    EXPECT_EQ(record->areaMusicId, 70);
    EXPECT_EQ(record->areaSoundId, 7);
    EXPECT_TRUE(record->encountersFlag);

    EXPECT_EQ(controller.SwitchArea(1), 1);
    // Row 1 names no music, so the boat's 70 must be gone after the switch.
    EXPECT_EQ(controller.GetMapStateRecord()->areaMusicId, 0);
    controller.Release();
    EXPECT_EQ(controller.GetAreaState(), nullptr);
}

TEST_F(FieldMapControllerTransportsTest, ATransportTableThatDoesNotLoadIsOneErrorAndNoTransports) {
    WriteTransports(9);
    ASSERT_TRUE(LoadAll());
    // Drops what LoadAll logged, so that only messages from Initialize are counted.
    console().Clear();
    controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, nullptr);
    ASSERT_NE(controller.GetAreaState(), nullptr);
    // Row 1 is valid but is missing too: one bad row leaves no transports at all.
    EXPECT_EQ(controller.GetAreaState()->Find(1), nullptr);
    int errors = 0;
    for (const eng::LogEntry& entry : console().entries())
        if (entry.text.find("The transports did not load") != std::string::npos) {
            ++errors;
            EXPECT_NE(entry.text.find("transport 2 names use-terrain rule 9"), std::string::npos)
                << entry.text;
        }
    EXPECT_EQ(errors, 1);
}

// The transports' places go into the user data's field object states when the field is stored, and come back
// from them: mode 0 puts the actor back, any other mode leaves it where it stands.
TEST_F(FieldMapControllerTransportsTest, TheTransportsPlacesGoIntoTheUserDataAndComeBackFromIt) {
    WriteTransports(1);
    ASSERT_TRUE(LoadAll());
    auto view = field_map_test::MakeMapView("map1", 20, 15);
    auto builder = std::make_shared<game::FieldMapBuilder>();
    builder->HoldMap(std::make_shared<game::FieldEntity>(1, view));
    builder->ActivateMap("map1");
    controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, builder);
    game::TransportEntry* boat = controller.GetAreaState()->Find(2);
    ASSERT_NE(boat, nullptr);
    boat->available = true;
    boat->mapId = 1;
    auto* actor = eng::GameObject::Create("Boat")->AddComponent<game::FieldProxyActor>();
    // The fixed z of 349 is used both for placing and for comparing, so the positions can be
    // compared exactly.
    const auto at = [&](float x, float y) {
        eng::Vector3 world = controller.TileToWorld({x, y, 0.0f});
        world.z = 349.0f;
        return world;
    };
    actor->Place(at(5, 6), 9, 4);
    boat->actor = actor;
    game::UserDataManager& user = game::UserDataManager::Instance();
    // The state for id 2 is present before storing. Storing fills it in, so the list still holds
    // one state afterwards.
    user.AddFieldObjectStates({std::make_shared<game::FieldObjectState>(2)});

    controller.StoreAreaObjects();
    std::vector<game::UserDataManager::StatePtr> saved = user.GetFieldObjectStates();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->GetMapValue(), 1);
    EXPECT_EQ(saved[0]->GetFacing(), 4);

    // Moved away from the stored tile, so that a restore that does nothing can be told from one
    // that puts the actor back.
    actor->Place(at(1, 1), 9, 1);
    controller.RestoreAreaObjects(1);
    EXPECT_EQ(actor->transform()->position(), at(1, 1)) << "mode 1 keeps the actor where it stands";
    controller.RestoreAreaObjects(0);
    EXPECT_EQ(actor->transform()->position(), at(5, 6)) << "mode 0 puts it back";
    EXPECT_EQ(controller.GetAreaState()->GetCurrentMapId(), 1) << "the current map is the transports' now";
}

}  // namespace
