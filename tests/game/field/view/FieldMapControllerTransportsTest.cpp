#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/master/TableRecords.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::FieldMapController;
using party_test::Line;

// The controller's area state: the transports of the sample tables, plus a boat (2) with music 70 and
// sound 7.
class FieldMapControllerTransportsTest : public CopiedDataTest {
protected:
    void WriteTransports(std::int32_t boatType) {
        WriteTable("table50",
                   "header\n" + Line<game::Table50Record>({{0, 1}, {1, 1}, {7, 1}}) + "\n" +
                       Line<game::Table50Record>({{0, 2}, {1, boatType}, {5, 70}, {6, 7}, {7, 2}}) + "\n");
    }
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

    areaState->Find(1)->available = true;
    areaState->Find(2)->available = true;
    areaState->Find(2)->mapId = 3;
    EXPECT_EQ(controller.SwitchArea(2), 2);
    const game::MapStateRecord* record = controller.GetMapStateRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 2);
    EXPECT_EQ(record->kind, 2);
    EXPECT_EQ(record->mapKey, 3);
    EXPECT_EQ(record->areaMusicId, 70);
    EXPECT_EQ(record->areaSoundId, 7);
    EXPECT_TRUE(record->encountersFlag);

    EXPECT_EQ(controller.SwitchArea(1), 1);
    EXPECT_EQ(controller.GetMapStateRecord()->areaMusicId, 0);
    controller.Release();
    EXPECT_EQ(controller.GetAreaState(), nullptr);
}

TEST_F(FieldMapControllerTransportsTest, ATransportTableThatDoesNotLoadIsOneErrorAndNoTransports) {
    WriteTransports(9);
    ASSERT_TRUE(LoadAll());
    console().Clear();
    controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, nullptr);
    ASSERT_NE(controller.GetAreaState(), nullptr);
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

}  // namespace
