/*
 * Exercises the shop's goods panel as a buy list and as a sell list: which rows are enabled, where
 * the cursor lands, what a click reports and which description shows. SetUp loads tables, texts
 * and cursors before it runs the panel's own loading, and a test then opens a list and clicks its
 * rows. The panel answers through two callbacks, whose ids gather in decided and cursorIds, while
 * its sounds are kept in a separate list.
 */
#include "game/menu/popups/ShopGoodsPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/ShopGoodsFixture.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/UiObjects.h"

namespace {

using game::ShopGoodsPanel;
using game::ShopGoodsRow;
using testing_support::Child;

// The sample's Emberford goods (shop 1): Herb Tonic 1, Mana Draught 2, Clearwater 3, Bronze Sword 11,
// Leather Vest 14, Wool Cloak 15 and the Cleave lesson 30.
constexpr std::int32_t kShop = 1;
// These are goods ids, not row indexes: the clearwater, id 3, stands in row 2 and the lesson, id
// 30, in row 6.
constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kClearwater = 3;
constexpr std::int32_t kCleave = 30;

// Keeps the sounds instead of playing them. The tests count them to tell a cursor move, which
// sounds, from a fill or a decide, which do not.
class RecordingGoodsPanel : public ShopGoodsPanel {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// The sample's tables and cursors and a goods panel over its view, loaded for the item shop.
class ShopGoodsPanelTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::ConfigManager::Instance().SetLanguageId(2);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        eng::Coroutine texts = messages->StartCoroutine(messages->LoadRoutine());
        // The texts load in a coroutine that needs host frames. The limit of 60 turns a load that
        // never ends into a failed test.
        ASSERT_TRUE(host.RunUntil([&texts] { return texts.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);
        // Owned items would otherwise carry over from an earlier test and add rows to the sell
        // list.
        game::UserDataManager::Instance().Clear();
        eng::GameObject* root = eng::GameObject::CreateUI("Goods");
        view = shop_fixture::MakeGoodsPanelView(root);
        panel = root->AddComponent<RecordingGoodsPanel>();
        panel->view = view;
        // The key is ignored: whatever the panel asks for, it gets a goods row.
        panel->prefabCopier = [](const std::string&, eng::GameObject* parent) {
            return shop_fixture::MakeGoodsRow(parent);
        };
        // Stepped to its end without engine frames, so the panel is ready when SetUp returns.
        eng::Routine load = panel->Initialize(nullptr, 1);
        while (load.MoveNext()) {
        }
    }

    // A remembered id of 0 names no entry, and the cursor then starts on the first row. The first
    // callback receives decided ids, the second the id under the cursor.
    void OpenBuy(std::int32_t money, std::int32_t remembered = 0) {
        panel->OpenBuyList(
            game::ShopRules::GetLineup(kShop), money, true, remembered,
            [this](std::int32_t id) { decided.push_back(id); },
            [this](std::int32_t id) { cursorIds.push_back(id); });
    }
    // The stock is read anew on each call, so a test that adds or removes items must open the list
    // again to see the change.
    void OpenSell(std::int32_t remembered) {
        panel->OpenSellList(
            game::UserDataManager::Instance().GetItemsA(), true, remembered,
            [this](std::int32_t id) { decided.push_back(id); },
            [this](std::int32_t id) { cursorIds.push_back(id); });
    }
    ShopGoodsRow& Row(std::size_t index) const { return *panel->RowAt(index); }
    // Presses the engine button inside the animated one. The first press on a row selects it; a
    // press on the selected row decides it.
    void ClickRow(std::size_t index) const { Row(index).view->button->button->onClick.Invoke(); }
    std::string Description() const { return view->descriptionLabel->text(); }
    bool ToggleShown() const { return view->toggleButton->gameObject()->activeSelf(); }

    std::vector<std::int32_t> decided;
    std::vector<std::int32_t> cursorIds;
    game::ShopGoodsPanelView* view = nullptr;
    RecordingGoodsPanel* panel = nullptr;
};

TEST_F(ShopGoodsPanelTest, TheBuyListDimsWhatTheMoneyCannotPayAndAClickOnTheSelectedRowDecides) {
    OpenBuy(40);  // the tonic (30) and the clearwater (25) are affordable, the draught (80) is not
    ASSERT_GE(panel->RowCount(), 7u);
    EXPECT_TRUE(panel->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(panel->CursorIndex(), 0);
    // Opening the list already reports the entry under the cursor, once, with no click.
    EXPECT_EQ(cursorIds, (std::vector<std::int32_t>{kHerbTonic}));
    EXPECT_TRUE(Row(0).enabled());
    EXPECT_FALSE(Row(1).enabled());
    EXPECT_EQ(Row(1).view->priceLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(Row(0).view->priceLabel->text(), "30");
    EXPECT_TRUE(Row(0).selected());
    EXPECT_TRUE(panel->sounds.empty()) << "a fill selects silently";

    ClickRow(1);  // dimmed, but selectable
    EXPECT_EQ(panel->CursorIndex(), 1);
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(decided.empty());
    ClickRow(1);
    // Being dimmed does not stop a decide: id 2 is reported although 40 does not cover its price
    // of 80.
    EXPECT_EQ(decided, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(panel->sounds.size(), 1u) << "the decide plays no cursor sound";
    view->decideButton->onClick.Invoke();
    // The decide button acts on the selected row, so the same id is reported a second time.
    EXPECT_EQ(decided, (std::vector<std::int32_t>{2, 2}));

    // A refill keeps the remembered entry under the cursor.
    OpenBuy(40, kClearwater);
    // The cursor stood on row 1, so landing on row 2 shows that the remembered id wins over the
    // old position.
    EXPECT_EQ(panel->CursorIndex(), 2);
}

TEST_F(ShopGoodsPanelTest, RowsStandTheRowPitchBelowOneAnother) {
    // Set before the list opens, since the rows are placed with it: row 3 comes to stand at -40 *
    // 3 = -120.
    view->rowPitch = 40.0f;
    OpenBuy(40);
    ASSERT_GE(panel->RowCount(), 7u);
    // Runs over every row the panel holds, so any beyond the seven goods must keep the pitch as
    // well.
    for (std::size_t i = 0; i < panel->RowCount(); ++i)
        EXPECT_FLOAT_EQ(Row(i).transform()->localPosition().y, -40.0f * static_cast<float>(i)) << "row " << i;
}

TEST_F(ShopGoodsPanelTest, AnAbilityLessonShowsItsOwnTextAndNoToggleAndGearHasBothDescriptions) {
    OpenBuy(1000);
    ClickRow(6);
    ASSERT_EQ(Row(6).id(), kCleave);
    EXPECT_EQ(Description(), Row(6).descriptionText());
    EXPECT_FALSE(ToggleShown());
    EXPECT_FALSE(Row(6).view->countLabel->gameObject()->activeSelf()) << "a lesson shows its value instead";
    EXPECT_TRUE(Row(6).view->valueLabel->gameObject()->activeSelf());

    ClickRow(3);  // the Bronze Sword: its parameter lines first, then the toggle shows its description
    EXPECT_TRUE(ToggleShown());
    EXPECT_TRUE(view->toggleButton->interactable());
    // Kept so that the text after the toggle can be told from the parameter lines shown first.
    const std::string parameters = Description();
    view->toggleButton->onClick.Invoke();
    // The flag is false once the toggle has replaced the parameter lines with the item's
    // description.
    EXPECT_FALSE(panel->descriptionMode());
    EXPECT_NE(Description(), parameters);
    EXPECT_FALSE(Description().empty());
}

TEST_F(ShopGoodsPanelTest, TheSellListMovesUpFromASoldOutItemAndAnEmptyOneGreysDecide) {
    for (const std::int32_t id : {kHerbTonic, 2, kClearwater})
        game::PartyRules::AddItemById(id, 2);
    OpenSell(0);
    ClickRow(2);
    ASSERT_EQ(Row(2).id(), kClearwater);
    // Removes both pieces the loop added, so the item leaves the stock and its id is no longer
    // found when the list reopens.
    game::PartyRules::RemoveItemById(kClearwater, 2);
    OpenSell(kClearwater);
    // Two rows remain, 0 and 1. The cursor was on 2, so it moves up to the new last row instead of
    // returning to the top.
    EXPECT_EQ(panel->CursorIndex(), 1) << "the sold-out item's row is gone: one row up";
    EXPECT_TRUE(Row(1).selected());

    game::PartyRules::RemoveItemById(kHerbTonic, 2);
    game::PartyRules::RemoveItemById(2, 2);
    // A leftover text, so that the empty description below proves the panel cleared the label.
    view->descriptionLabel->set_text("old");
    OpenSell(0);
    EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(Description(), "");
    EXPECT_FALSE(view->decideButton->interactable());
    EXPECT_TRUE(view->emptyLabel->gameObject()->activeSelf());
}

TEST_F(ShopGoodsPanelTest, AnEntryWithoutAGoodsRecordIsSelectedWithAnEmptyDescription) {
    // A default holder carries no record and stands for an entry that the tables cannot resolve.
    game::RecordHolder unknown;
    view->descriptionLabel->set_text("old");
    OpenBuy(100);
    // Row 0 fills the description first; the empty text after the click on row 1 must then come
    // from that click.
    panel->Select(Row(0), true);
    EXPECT_FALSE(Description().empty());
    // A row whose id names no goods record (a damaged table): the selection still lands on it.
    Row(1).SetProduct(unknown, 0, 0, true);
    ClickRow(1);
    EXPECT_EQ(panel->CursorIndex(), 1);
    EXPECT_EQ(Description(), "");
    EXPECT_FALSE(ToggleShown());
    EXPECT_TRUE(Row(1).selected());
    // Its id is 0: the decide button decides nothing.
    ASSERT_EQ(Row(1).id(), 0);
    view->decideButton->onClick.Invoke();
    EXPECT_TRUE(decided.empty());
}

}  // namespace
