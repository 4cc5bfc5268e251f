/*
 * Builds a command panel by hand from UI objects and checks what its calls leave in the labels,
 * the placeholder, the marker and the backdrop. The fixture's constructor fills the message table
 * and makes the overlay, then wires the view, the command column and the panel to one another.
 * Initialize is left to the tests, so one of them can take the overlay away beforehand. Results
 * are read back from the view parts and the list, which the fixture and the panel share through
 * pointers.
 */
#include "game/menu/title/CommandPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/title/CommandList.h"
#include "game/menu/title/CommandPanelView.h"
#include "game/menu/title/CommandRow.h"
#include "game/menu/title/CommandRowView.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::title::CommandPanel;
using game::title::CommandPanelView;
using game::title::CommandRow;
using testing_support::Child;

// A command panel with its view parts, a command column of two rows (buy and a kind without a command),
// the English texts it reads, and a menu overlay whose rectangle is the screen.
class CommandPanelTest : public InputFixture {
protected:
    CommandPanelTest() {
        cursor_test::LoadCursors(host);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::MoneyCaption), "Money");
        // Just the buy command gets a text; kind 7 gets none, which is what lets a test see an
        // empty label for a kind without a command.
        messages->AddIfAbsent(game::MessageKeys::At(CommandRow::TextPlaceOf(CommandRow::kBuy)), "Buy");
        overlay = eng::GameObject::CreateUI("Overlay");
        // The backdrop is expected to take this size, so changing it here means changing the 1280
        // and 720 in the first test.
        static_cast<eng::RectTransform*>(overlay->transform())->set_sizeDelta({1280.0f, 720.0f});
        overlay->AddComponent<game::MenuOverlayController>();

        eng::GameObject* root = eng::GameObject::CreateUI("Panel");
        view = root->AddComponent<CommandPanelView>();
        view->captionLabel = Child(root, "Caption")->AddComponent<eng::Text>();
        view->moneyCaptionLabel = Child(root, "MoneyCaption")->AddComponent<eng::Text>();
        view->moneyLabel = Child(root, "Money")->AddComponent<eng::Text>();
        view->descriptionLabel =
            Child(Child(root, "DescriptionBox"), "Description")->AddComponent<eng::Text>();
        view->placeholder = Child(root, "Placeholder");
        eng::GameObject* backdrop = Child(root, "Backdrop");
        // Off the origin in x and y and with a depth of 5, so a test can tell that covering the
        // screen resets x and y to 0 but leaves z as it was.
        backdrop->transform()->set_position({40.0f, 30.0f, 5.0f});
        view->backdrop = static_cast<eng::RectTransform*>(backdrop->transform());
        view->anchorA = Child(root, "AnchorA");
        view->anchorB = Child(root, "AnchorB");
        // The marker starts under anchor A, so finding it under anchor B later proves that
        // MoveMarker moved it to a new parent.
        view->marker = Child(view->anchorA.get(), "Marker");

        eng::GameObject* column = Child(root, "Commands");
        list = column->AddComponent<game::title::CommandList>();
        list->cursorParent = column->transform();
        for (std::int32_t kind : {CommandRow::kBuy, 7}) {
            eng::GameObject* object = Child(column, "Row");
            auto* rowView = object->AddComponent<game::title::CommandRowView>();
            rowView->normalAnchor = Child(object, "Normal");
            rowView->parkedAnchor = Child(object, "Parked");
            rowView->label = Child(object, "Label")->AddComponent<eng::Text>();
            // A leftover text shows that both labels are really written: the first must become
            // "Buy" and the second must be emptied, not just left alone.
            rowView->label->set_text("stale");
            auto* row = object->AddComponent<CommandRow>();
            row->view = rowView;
            row->kind = kind;
            // The rows keep the loop's order, which the tests rely on: rows[0] is the buy row and
            // rows[1] is kind 7.
            list->rows.emplace_back(row);
        }
        panel = root->AddComponent<CommandPanel>();
        panel->view = view;
        panel->commandList = list;
    }

    // These are plain pointers into the scene that the constructor builds. The fixture deletes
    // none of them, and the overlay pointer must not be used after a test has destroyed that
    // object.
    eng::GameObject* overlay = nullptr;
    CommandPanelView* view = nullptr;
    game::title::CommandList* list = nullptr;
    CommandPanel* panel = nullptr;
};

TEST_F(CommandPanelTest, InitializeShowsTheMoneyCaptionAndPlaceholderNamesTheCommandsAndCoversTheScreen) {
    panel->Initialize();
    EXPECT_EQ(view->moneyCaptionLabel->text(), "Money");
    EXPECT_TRUE(view->placeholder->activeSelf());
    EXPECT_TRUE(view->moneyLabel->gameObject()->activeSelf());
    EXPECT_EQ(list->rows[0]->view->label->text(), "Buy");
    EXPECT_EQ(list->rows[1]->view->label->text(), "") << "a kind without a command has no text";
    ASSERT_NE(list->cursor(), nullptr);
    const eng::Vector3 at = view->backdrop->position();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.z, 5.0f) << "the backdrop keeps its depth";
    EXPECT_EQ(view->backdrop->sizeDelta().x, 1280.0f);
    EXPECT_EQ(view->backdrop->sizeDelta().y, 720.0f);
}

TEST_F(CommandPanelTest, WithoutTheOverlayInitializeFailsAfterTheColumnIsReady) {
    // Destroyed at once instead of at the end of a frame, because no frame runs between this line
    // and Initialize.
    eng::Object::DestroyImmediate(overlay);
    EXPECT_THROW(panel->Initialize(), eng::NullReferenceException);
    // The throw does not undo earlier work. Initialize prepares the column first and reaches for
    // the overlay afterwards, so the cursor is there although the call failed.
    EXPECT_NE(list->cursor(), nullptr) << "the column was set up before the backdrop";
}

TEST_F(CommandPanelTest, TheDescriptionAndPlaceholderShowOneAtATimeAndTheMoneyIsDecimal) {
    panel->Initialize();
    panel->SetDescription("A bitter tonic.");
    EXPECT_EQ(view->descriptionLabel->text(), "A bitter tonic.");
    EXPECT_FALSE(view->placeholder->activeSelf());
    // An empty description is the signal to bring the placeholder back; the old text must also go,
    // or it would show together with the placeholder.
    panel->SetDescription("");
    EXPECT_EQ(view->descriptionLabel->text(), "");
    EXPECT_TRUE(view->placeholder->activeSelf());

    panel->SetMoney(1250);
    EXPECT_EQ(view->moneyLabel->text(), "1250");
    // True selects anchor B, the one the marker does not start under.
    panel->MoveMarker(true);
    EXPECT_EQ(view->marker->transform()->parent(), view->anchorB->transform());
}

}  // namespace
