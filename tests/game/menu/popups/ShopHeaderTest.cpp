/*
 * Checks the shop header against a view built by hand: the labels after Initialize, the later
 * title and money writes, the fit of a backing to the overlay, and the calls on a header with no
 * view. The fixture makes the message table first, then the view with its parts, and last the
 * header that points at that view. It leaves Initialize to the tests, which read the results back
 * from the view's labels and rect.
 */
#include "game/menu/popups/ShopHeader.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::UiColorTable;
using testing_support::Child;

bool HeaderPartShown(const eng::Component* part) {
    return part->gameObject()->activeSelf();
}

class ShopHeaderTest : public EngineTest {
protected:
    ShopHeaderTest() {
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // The caption text is put into the table by hand, so a "Gold" in the label can only have
        // come through the MoneyCaption key.
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::MoneyCaption), "Gold");
        eng::GameObject* root = eng::GameObject::CreateUI("Header");
        view = root->AddComponent<game::ShopHeaderView>();
        view->titleLabel = Child(root, "Title")->AddComponent<eng::Text>();
        view->moneyCaption = Child(root, "MoneyCaption")->AddComponent<eng::Text>();
        view->moneyLabel = Child(root, "Money")->AddComponent<eng::Text>();
        eng::GameObject* back = Child(root, "Back");
        view->backButton = back->AddComponent<eng::Button>();
        view->helpLabel = Child(back, "Help")->AddComponent<eng::Text>();
        header = root->AddComponent<game::ShopHeader>();
        header->view = view;
    }

    game::ShopHeaderView* view = nullptr;
    game::ShopHeader* header = nullptr;
};

TEST_F(ShopHeaderTest, InitializeShowsTheCaptionAndAnEmptyHelpLabelUntilTheScreenWritesTheRest) {
    // Both labels start with old texts, so the empty strings below show that Initialize clears
    // them and not that they were empty from the start.
    view->helpLabel->set_text("old help");
    view->moneyLabel->set_text("12");
    header->Initialize();
    EXPECT_TRUE(HeaderPartShown(view->helpLabel.get()));
    EXPECT_EQ(view->helpLabel->text(), "");
    EXPECT_TRUE(HeaderPartShown(view->moneyLabel.get()));
    EXPECT_EQ(view->moneyLabel->text(), "");
    EXPECT_EQ(view->moneyCaption->text(), "Gold");
    EXPECT_EQ(view->moneyCaption->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    EXPECT_EQ(view->titleLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    header->SetTitle("Emberford's Goods");
    header->SetMoney(1250);
    EXPECT_EQ(view->titleLabel->text(), "Emberford's Goods");
    EXPECT_EQ(view->moneyLabel->text(), "1250");
    EXPECT_EQ(header->GetButton(), view->backButton.get());
}

TEST_F(ShopHeaderTest, TheBackingCoversTheOverlayAndAHeaderWithoutOneOnlyReadiesItsLabels) {
    header->Initialize();  // no backing: the labels alone
    EXPECT_TRUE(HeaderPartShown(view->titleLabel.get()));

    eng::GameObject* overlayObject = eng::GameObject::CreateUI("Overlay");
    overlayObject->AddComponent<game::MenuOverlayController>();
    // The overlay's size is what the backing must take over. The backing starts at (5, 7, 3), and
    // after the second Initialize it is 640 by 360 at (0, 0, 3): x and y are reset while its depth
    // is kept.
    static_cast<eng::RectTransform*>(overlayObject->transform())->set_sizeDelta({640.0f, 360.0f});
    view->backing = Child(view->gameObject(), "Backing");
    view->backing->transform()->set_position(eng::Vector3(5.0f, 7.0f, 3.0f));
    header->Initialize();
    const auto* rect = static_cast<eng::RectTransform*>(view->backing->transform());
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(640.0f, 360.0f));
    EXPECT_EQ(rect->position(), eng::Vector3(0.0f, 0.0f, 3.0f));
}

TEST_F(ShopHeaderTest, AHeaderWithoutItsViewIgnoresEveryCall) {
    // Only the header loses its view. The fixture's own pointer still reaches the labels, which
    // lets the last check see that SetTitle("x") wrote nothing.
    header->view = nullptr;
    header->Initialize();
    header->SetTitle("x");
    header->SetMoney(3);
    EXPECT_EQ(header->GetButton(), nullptr);
    EXPECT_EQ(view->titleLabel->text(), "");
}

}  // namespace
