#include "game/menu/title/ShopListPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemList.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/CaptionPanel.h"
#include "support/UiObjects.h"

namespace {

using game::title::ShopItemList;
using game::title::ShopListPanel;
using testing_support::Child;

// A panel over a list without rows (what it decides does not depend on them), its notice and captions.
class ShopListPanelTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        eng::GameObject* root = eng::GameObject::CreateUI("ShopListPanel");
        panel = root->AddComponent<ShopListPanel>();
        panel->emptyNotice = Child(root, "Notice")->AddComponent<eng::Text>();
        auto* captions = Child(root, "Captions")->AddComponent<game::CaptionPanel>();
        captions->caption1 = Child(captions->gameObject(), "Caption1")->AddComponent<eng::Text>();
        panel->captionHeader = captions;
        // The list's own set-up is its own tests'; here the panel sets up without it.
        eng::Routine setup = panel->Initialize(2);
        while (setup.MoveNext()) {
        }
        list = Child(root, "List")->AddComponent<ShopItemList>();
        panel->list = list;
    }
    void Buy(std::int32_t shopType, bool slideIn) {
        panel->ShowBuy(
            shopType, {}, {}, 100, true, true, slideIn, 0, nullptr, nullptr, [this] { ++cancelled; },
            nullptr);
    }

    ShopListPanel* panel = nullptr;
    ShopItemList* list = nullptr;
    int cancelled = 0;
};

TEST_F(ShopListPanelTest, SetUpFillsTheNoticeAndTheCaptions) {
    EXPECT_TRUE(panel->emptyNotice->gameObject()->activeSelf());
    EXPECT_TRUE(panel->captionHeader->caption1->gameObject()->activeSelf()) << "the captions are shown";
}

TEST_F(ShopListPanelTest, AnEmptySellListShowsTheNoticeAndTakesOnlyCancel) {
    panel->ShowSell(
        {}, true, true, 0, nullptr, nullptr, [this] { ++cancelled; }, nullptr);
    EXPECT_TRUE(panel->emptyNotice->gameObject()->activeSelf());
    EXPECT_FALSE(list->active);
    EXPECT_TRUE(static_cast<bool>(list->onCancel)) << "cancel still reaches the shop";
    list->onCancel();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ShopListPanelTest, ASlidingMemberPreviewKeepsTheListInactiveUntilItArrives) {
    // Without the member panel's mover the slide never ends: the list stays inactive.
    Buy(2, true);
    EXPECT_FALSE(list->active);
    Frames(3);
    EXPECT_FALSE(list->active);

    eng::GameObject* root = panel->gameObject();
    list->memberMover = Child(root, "Mover")->transform();
    list->memberFromAnchor = Child(root, "From")->transform();
    list->memberToAnchor = Child(root, "To")->transform();
    Buy(8, true);
    EXPECT_FALSE(list->active);
    EXPECT_TRUE(host.RunUntil([&] { return list->active; }, 120)) << "active once the slide has ended";

    // A shop type without the preview takes input at once, slide or not.
    list->active = false;
    Buy(1, true);
    EXPECT_TRUE(list->active);
}

}  // namespace
