/*
 * Checks what the shop host does when its screen cannot be shown: a visit must end and not leave
 * the caller waiting. Visits are opened both through the shared seams and on the host itself, and
 * the console's error lines are counted to see that the failure is reported once. The seams follow
 * the host's life, so destroying it has to empty them.
 */
#include "game/menu/popups/PointerShopHost.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::PointerShopHost;

// The host on the sample's registry, whose screen prefab nothing builds here, and no menu overlay.
class PointerShopHostTest : public CursorFixture {
protected:
    PointerShopHostTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Managers");
        shop = object->AddComponent<PointerShopHost>();
        shop->parent = eng::GameObject::CreateUI("Popups");
    }
    // Counts the error lines that contain the fragment, so the exact wording of a message is free
    // to change.
    std::size_t Errors(const char* fragment) { return console().Count(eng::LogType::Error, fragment); }

    PointerShopHost* shop = nullptr;
};

TEST_F(PointerShopHostTest, AScreenPrefabThatCannotLoadIsOneErrorAndTheOpenEndsAtOnceEveryTime) {
    int closed = 0;
    // The event commands open it through the seams while it lives.
    ASSERT_TRUE(game::ShopSeams::Current().Open(1));
    // The visit counts as open from the call on; the failed load shows a few frames later and
    // closes it again.
    EXPECT_TRUE(game::ShopSeams::Current().IsOpen());
    Frames(3);
    EXPECT_TRUE(shop->HasFailed());
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(game::ShopSeams::Current().IsOpen()) << "a waiting event goes on";
    EXPECT_EQ(shop->screen(), nullptr);
    EXPECT_EQ(Errors("pointer_shop"), 1u) << "one line names the prefab; its parts are not asked for";

    // A second visit goes to the host directly and with a callback. The failure is remembered, so
    // the visit ends without a new load and without calling back.
    shop->Open(4, [&closed] { ++closed; });
    Frames(3);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(closed, 0) << "no visit was shown, so none closes";
    EXPECT_EQ(Errors("pointer_shop"), 1u) << "a failed load is not tried again";
}

TEST_F(PointerShopHostTest, TheEquipmentCommandWithoutThePointerFieldMenuReturnsToTheShopAtOnce) {
    int closed = 0;
    // Called on the class, not on the host. The callback has run by the time the call returns, so
    // a caller waiting for the equipment menu to close is not stuck.
    PointerShopHost::OpenEquipmentMenu([&closed] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Errors("no pointer field menu"), 1u);
}

TEST_F(PointerShopHostTest, ADestroyedHostLeavesTheSeamsEmpty) {
    // Destroyed at once and not at the end of a frame, as the next line already relies on the
    // seams being empty. Open then reports false.
    eng::Object::DestroyImmediate(shop->gameObject());
    EXPECT_FALSE(game::ShopSeams::Current().Open(1));
    EXPECT_FALSE(game::ShopSeams::Current().IsOpen());
}

}  // namespace
