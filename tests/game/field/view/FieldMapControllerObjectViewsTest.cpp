/*
 * Checks two callbacks that the field map controller makes over a table of character rows: one
 * moves a waiting view onto a map object, the other gives the object its character and linked
 * characters. Each test calls a callback with an object id and a row id, then reads the outcome
 * from the object directory, the pending views or the builder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/data/master/CharacterRecord.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectView.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::FieldMapController;

// Two character rows of the group "Guards": row 7 (its view waits under id 40, its character keyed 3) and
// row 8 (keyed 4); map object 100 is in the directory.
class FieldMapControllerObjectViewsTest : public CopiedDataTest {
protected:
    FieldMapControllerObjectViewsTest() {
        EXPECT_TRUE(LoadAll());
        controller.Initialize(eng::GameObject::Create("FieldScene"), &host, builder);
        builder->RegisterPlainCharacterGroup("Guards", "guards", nullptr);
        rowA = Row(7, 40, 3);
        rowB = Row(8, 41, 4);
        // The table holds raw pointers, so the rows stay owned by the fixture, whose members rowA
        // and rowB are declared before it and destroyed after it.
        rows = {{7, rowA.get()}, {8, rowB.get()}};
        object = eng::GameObject::Create("MapObject")->transform();
        controller.GetObjectDirectory().Add(100, object, 2, 5);
    }
    // Runs before any member is destroyed, so the host and builder still exist while the
    // controller lets go.
    ~FieldMapControllerObjectViewsTest() override { controller.Release(); }

    static std::unique_ptr<game::MasterRecord> Row(std::int32_t id, std::int32_t viewId, std::int32_t key) {
        return game::CharacterRecord().CreateFromLine(
            party_test::Line<game::CharacterRecord>({{0, id}, {1, viewId}, {2, key}}, {{0, "Guards"}}));
    }

    std::shared_ptr<game::FieldMapBuilder> builder = std::make_shared<game::FieldMapBuilder>();
    game::FieldEventHost host;
    FieldMapController controller;
    std::unique_ptr<game::MasterRecord> rowA;
    std::unique_ptr<game::MasterRecord> rowB;
    FieldMapController::MasterRowTable rows;
    eng::Transform* object = nullptr;
};

TEST_F(FieldMapControllerObjectViewsTest, AWaitingViewIsAttachedToItsObjectAndLeavesThePendingViews) {
    eng::GameObject* viewObject = eng::GameObject::Create("View");
    auto* collider = viewObject->AddComponent<eng::BoxCollider2D>();
    auto* view = viewObject->AddComponent<game::FieldObjectView>();
    controller.AddPendingView(40, *view);
    auto* other = eng::GameObject::Create("Other")->AddComponent<game::FieldObjectView>();
    // No row names view 55, so it must still be pending at the end.
    controller.AddPendingView(55, *other);
    const auto attach = controller.MakeAttachExistingView(rows);

    attach(100, 99);  // no such row
    attach(100, 8);   // row 8 names view 41, which is not there
    // Both misses change nothing: the flag stays set, two views wait and object 100 has none.
    EXPECT_TRUE(view->flag);
    EXPECT_EQ(controller.GetPendingViews().size(), 2u);
    EXPECT_EQ(controller.GetObjectDirectory().FindObject(100)->view.get(), nullptr);

    // Row 7 names view 40, which leads to the view added under that id.
    attach(100, 7);
    EXPECT_FALSE(view->flag);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(controller.GetObjectDirectory().FindObject(100)->view.get(), view);
    ASSERT_EQ(controller.GetPendingViews().size(), 1u);
    EXPECT_EQ(controller.GetPendingViews()[0].get(), other) << "only the attached view leaves";
}

TEST_F(FieldMapControllerObjectViewsTest, AnObjectGetsItsCharacterAndTheLinkedOnesAndItsGroupIsKept) {
    const auto create = controller.MakeCreateObjectView(rows);
    create(100, 99);
    EXPECT_EQ(controller.GetObjectDirectory().FindObject(100)->character, nullptr) << "no row: nothing";

    // Set after the callback was made, so the links have to be read when it is called.
    controller.linkSource->SetLinks(100, 8, 0);
    create(100, 7);
    const auto* entry = controller.GetObjectDirectory().FindObject(100);
    ASSERT_NE(entry->character, nullptr);
    EXPECT_EQ(entry->character->GetId(), 7);
    ASSERT_NE(entry->firstLink, nullptr);
    EXPECT_EQ(entry->firstLink->GetId(), 8);
    EXPECT_EQ(entry->secondLink, nullptr) << "a link of 0 is none";
    // Rows 7 and 8 carry keys 3 and 4, which gives two cached characters.
    EXPECT_EQ(builder->CachedCharacterCount("Guards"), 2u) << "keyed by int column 2";
    const auto& kept = builder->GetKeepGroups();
    ASSERT_TRUE(kept.has_value());
    // Both characters belong to this group, yet its name is kept once.
    EXPECT_EQ(std::count(kept->begin(), kept->end(), "Guards"), 1);

    // A missing linked row throws, unlike the missing main row 99 above, which is ignored.
    controller.linkSource->SetLinks(100, 0, 9);
    try {
        create(100, 7);
        FAIL() << "a linked row that is missing is an error";
    } catch (const eng::KeyNotFoundException& error) {
        // The message has to contain the missing id.
        EXPECT_NE(std::string(error.what()).find('9'), std::string::npos);
    }
}

}  // namespace
