/*
 * Checks two kinds of list row by building them from bare UI objects, feeding them item records
 * and reading back texts, colours and active flags. The fixture wires a view by hand for a battle
 * item row and for an icon and label row, so a row's calls can be judged purely by what they leave
 * on that view. Records go in through Set or SetData, and Reset or Clear then has to undo what an
 * earlier record left, so the order of calls inside a test matters.
 */
#include "game/menu/lists/ItemRows.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using game::UiColorTable;
using game::lists::BattleItemRow;
using game::lists::IconLabelRow;
using testing_support::Child;

game::IconLabelView* ItemRowsMakeIconLabel(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = Child(parent, name);
    auto* view = object->AddComponent<game::IconLabelView>();
    view->label = Child(object, "Text")->AddComponent<eng::Text>();
    view->icon = Child(object, "Icon")->AddComponent<eng::Image>();
    return view;
}

class ItemRowsTest : public battle_menu_test::BattleMenuFixture {
protected:
    // The view references are filled before any row call, because the rows write straight into
    // these parts. LookA and LookB are sibling objects, and the tests expect exactly one of them
    // to be on.
    ItemRowsTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("ItemRow");
        row = object->AddComponent<BattleItemRow>();
        auto* view = object->AddComponent<game::lists::BattleItemRowView>();
        view->root = Child(object, "Root");
        view->nameLabel = ItemRowsMakeIconLabel(object, "Name");
        view->secondLabel = ItemRowsMakeIconLabel(object, "Second");
        view->countText = Child(object, "Count")->AddComponent<eng::Text>();
        view->secondCountText = Child(object, "Mark")->AddComponent<eng::Text>();
        view->lookA = Child(object, "LookA");
        view->lookB = Child(object, "LookB");
        row->view = view;

        eng::GameObject* shortcut = eng::GameObject::CreateUI("Shortcut");
        iconRow = shortcut->AddComponent<IconLabelRow>();
        auto* iconView = shortcut->AddComponent<game::lists::IconLabelRowView>();
        iconView->iconLabel = ItemRowsMakeIconLabel(shortcut, "IconLabel");
        iconView->label = Child(shortcut, "Label")->AddComponent<eng::Text>();
        iconView->subLabel = Child(shortcut, "Sub")->AddComponent<eng::Text>();
        iconView->extra = Child(shortcut, "Extra")->AddComponent<eng::Image>();
        iconRow->view = iconView;
    }
    // The name is the same for all records, since the tests vary just the counts and the kind.
    static game::ItemRowRecord Record(std::int32_t owned, std::int32_t held, std::int32_t kind) {
        game::ItemRowRecord record;
        record.name = "Herb Tonic";
        record.ownedCount = owned;
        record.heldCount = held;
        record.kind = kind;
        return record;
    }
    std::string Count() const { return row->view->countText->text(); }
    eng::Color CountColour() const { return row->view->countText->color(); }

    BattleItemRow* row = nullptr;
    IconLabelRow* iconRow = nullptr;
};

TEST_F(ItemRowsTest, TheFreeCountIsStockLessInUseWrittenAsItIsAndTheLookAndColourFollowTheRecord) {
    struct Case {
        std::int32_t owned, held, kind;
        bool enabled;
        const char* count;
        bool secondLook;
    };
    // The counts are owned less held: 5 - 2 gives "3", 2 - 2 gives "0" and 1 - 3 gives "-2", so a
    // negative result is not clamped to zero. Kind 2 alone turns on the second look; kinds 0 and 1
    // keep the first.
    for (const Case& c : {Case{5, 2, 1, true, "3", false}, Case{2, 2, 2, false, "0", true},
                          Case{1, 3, 0, false, "-2", false}}) {
        row->Set(Record(c.owned, c.held, c.kind), c.enabled);
        EXPECT_EQ(Count(), c.count);
        EXPECT_EQ(row->view->lookB->activeSelf(), c.secondLook) << c.count;
        EXPECT_EQ(row->view->lookA->activeSelf(), !c.secondLook) << c.count;
        // The colour depends on the enabled flag passed to Set, not on the count or the kind.
        EXPECT_EQ(CountColour(),
                  UiColorTable::GetColor(c.enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
        EXPECT_EQ(row->anchor(), row->view->root.get());
    }
    // A reset leaves the fixed texts and an empty name and count.
    row->Reset();
    EXPECT_TRUE(row->view->root->activeSelf());
    EXPECT_EQ(Count(), "");
    EXPECT_TRUE(row->view->secondCountText->gameObject()->activeSelf());
}

TEST_F(ItemRowsTest, AShortcutRowRestoresTheNormalColourAndClearsToAnEmptyLook) {
    // Selecting first matters: the normal colour is then something the second call must put back.
    iconRow->SetSelected(true);
    iconRow->SetSelected(false);
    EXPECT_EQ(iconRow->view->iconLabel->label->color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    iconRow->SetData(Record(1, 0, 2));
    EXPECT_FALSE(iconRow->view->extra->gameObject()->activeSelf()) << "kind 2 hides the extra part";
    // The same row goes from kind 2 to kind 1, so SetData has to switch the extra part on again as
    // well as off.
    iconRow->SetData(Record(1, 0, 1));
    EXPECT_TRUE(iconRow->view->extra->gameObject()->activeSelf());

    // The two texts are cleared differently: the sub label stays active with an empty string,
    // while the label's whole object is switched off.
    iconRow->Clear();
    EXPECT_TRUE(iconRow->view->subLabel->gameObject()->activeSelf());
    EXPECT_EQ(iconRow->view->subLabel->text(), "");
    EXPECT_FALSE(iconRow->view->label->gameObject()->activeSelf());
}

}  // namespace
