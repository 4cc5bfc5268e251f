/*
 * Checks what a single shop row shows once filled, either from a shop article through
 * SetShopRecord or from an owned item through SetOwnedItem, and how its text colours follow its
 * enabled and highlighted states. SetUp builds the row over plain text objects and resets it; the
 * test of the kinds fills the same row several times and resets it before each case. The content's
 * kind decides which texts are visible, while the counts are written even into hidden ones.
 */
#include "game/menu/title/ShopItemRow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/UiObjects.h"

namespace {

using game::UiColorTable;
using game::title::ShopItemRow;
using game::title::ShopItemRowView;
using testing_support::Child;

// The sample's content: 1 the Herb Tonic (kind 1), 11 the Bronze Sword (kind 2), 25 Mend (kind 4, teaching
// ability 5).
constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kBronzeSword = 11;
constexpr std::int32_t kMend = 25;

class ShopItemRowTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        parts = root->AddComponent<ShopItemRowView>();
        parts->priceText = Child(root, "Price")->AddComponent<eng::Text>();
        parts->ownedText = Child(root, "Owned")->AddComponent<eng::Text>();
        parts->equippedText = Child(root, "Equipped")->AddComponent<eng::Text>();
        parts->valueText = Child(root, "Value")->AddComponent<eng::Text>();
        parts->ownedMark = Child(root, "Mark");
        parts->statusLabel = Child(root, "Status")->AddComponent<eng::Text>();
        row = root->AddComponent<ShopItemRow>();
        row->view = parts;
        auto* label = Child(root, "Name")->AddComponent<game::IconLabelView>();
        label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
        label->icon = Child(label->gameObject(), "Icon")->AddComponent<eng::Image>();
        row->iconLabel = label;
        row->Reset();
    }
    game::RecordHolder Entry(std::int32_t contentId, std::int32_t price) const {
        game::RecordHolder entry;
        // The name begins with an icon tag between colons; the row is expected to show only the
        // "Name" after it.
        entry.Init(data->Get<game::ContentRecord>(contentId), 1, ":tonic:Name", "About it", price, 0, 0);
        return entry;
    }
    // Reads the text object's own active flag, so a hidden parent does not count.
    static bool Shown(const eng::Text* text) { return text->gameObject()->activeSelf(); }

    ShopItemRowView* parts = nullptr;
    ShopItemRow* row = nullptr;
};

TEST_F(ShopItemRowTest, EachKindShowsItsOwnCountsAndAHeldKind4ArticleItsMark) {
    // Only id 25 is entered as held, so the mark and the status label must appear for Mend and for
    // neither of the others.
    game::UserDataManager::Instance().HeldAbilityItemIds().push_back(kMend);
    struct Case {
        std::int32_t content;
        bool ownedShown;
        bool equippedShown;
        bool valueShown;
        bool marked;
    };
    // Kind 1 shows the owned count, kind 2 adds the equipped count, and kind 4 shows the value
    // text in place of both.
    for (const Case& c :
         {Case{kHerbTonic, true, false, false, false}, Case{kBronzeSword, true, true, false, false},
          Case{kMend, false, false, true, true}}) {
        row->Reset();
        row->SetShopRecord(Entry(c.content, 30), 5, 2, true);
        EXPECT_EQ(parts->priceText->text(), "30") << c.content;
        // Holds for Mend as well, whose owned text is hidden: the count is written whatever the
        // kind.
        EXPECT_EQ(parts->ownedText->text(), "5") << c.content;
        EXPECT_EQ(Shown(parts->ownedText.get()), c.ownedShown) << c.content;
        EXPECT_EQ(Shown(parts->equippedText.get()), c.equippedShown) << c.content;
        EXPECT_EQ(Shown(parts->valueText.get()), c.valueShown) << c.content;
        EXPECT_EQ(parts->ownedMark->activeSelf(), c.marked) << c.content;
        EXPECT_EQ(Shown(parts->statusLabel.get()), c.marked) << c.content;
        EXPECT_EQ(row->id(), c.content);
        EXPECT_EQ(row->description(), "About it");
        EXPECT_EQ(row->iconLabel->label->text(), "Name") << "the name without its icon tag";
    }
    // Depends on Mend being the last case, as the row still shows it after the loop. The value
    // comes from the ability that the content's target id leads to, not from the price or counts
    // passed in.
    const auto* taught = data->Get<game::AbilityRecord>(data->Get<game::ContentRecord>(kMend)->GetTargetId());
    ASSERT_NE(taught, nullptr);
    EXPECT_EQ(parts->valueText->text(), std::to_string(taught->GetCostPool()));
}

TEST_F(ShopItemRowTest, ADisabledRowIsDimmedAndTakesTheHighlightWhileHighlighted) {
    row->SetShopRecord(Entry(kHerbTonic, 30), 0, 0, false);
    EXPECT_EQ(parts->priceText->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    // The highlight wins over the dimming without enabling the row, so taking it away brings the
    // dimmed colour back, not the normal one.
    row->SetHighlighted(true);
    EXPECT_EQ(parts->priceText->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    EXPECT_EQ(row->iconLabel->label->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    row->SetHighlighted(false);
    EXPECT_EQ(parts->priceText->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    // Enabling repaints the row at once; no new record has to be set.
    row->Enable(true);
    EXPECT_EQ(parts->priceText->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

TEST_F(ShopItemRowTest, ASellRowShowsTheSellPriceAndTheCounts) {
    const game::ContentRecord* tonic = data->Get<game::ContentRecord>(kHerbTonic);
    // An owned item needs both records: the content and the item detail found through the
    // content's target id.
    const auto* detail = data->Get<game::ItemRecord>(tonic->GetTargetId());
    ASSERT_NE(detail, nullptr);
    const game::OwnedItem item(tonic, detail, 7);
    row->SetOwnedItem(item, true);
    // No price is passed in; the row takes the sell price from the item itself.
    EXPECT_EQ(parts->priceText->text(), std::to_string(item.GetStatG()));
    EXPECT_EQ(parts->ownedText->text(), "7");
    // The zero is written although the text is hidden, as the next check shows.
    EXPECT_EQ(parts->equippedText->text(), "0");
    EXPECT_FALSE(Shown(parts->equippedText.get())) << "an item of kind 1 is never equipped";
    EXPECT_EQ(row->id(), kHerbTonic);
}

}  // namespace
