// The text choice list: twelve rows copied from their prefab, filled with the job names whose int column 1
// is the character's int column 6; a first click selects, a second decides; SelectByText falls back on
// row 0. Without a message table the names read as their keys.

#include "game/menu/popups/TextChoiceList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/popups/TextChoiceHeader.h"
#include "game/menu/popups/TextChoiceRow.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::popups::TextChoiceList;
using game::popups::TextChoiceRow;
using testing_support::Child;

// The sample's tables with thirteen more jobs of int column 1 = 1 (character 1's int column 6), ids 20 to
// 32 named extra.20 to extra.32; character 2 links to no job.
class TextChoiceListTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string extra;
        for (int id = 20; id <= 32; ++id)
            extra += std::to_string(id) + ",extra." + std::to_string(id) + ",,1,0,0,0,0,0,0,0,0,0\n";
        // The extra rows are appended before LoadAll, so that the load picks them up along with
        // the sample's own jobs.
        Append("table23", extra);
        ASSERT_TRUE(LoadAll(60));
        cursor_test::LoadCursors(host, loader);
        // Stands in for the real row prefab: each time the catalog builds this path, the lambda
        // gives the new root the parts a row needs, so the list can copy it without any asset on
        // disk.
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/TextChoiceRow", [](eng::GameObject* root) {
            auto* row = root->AddComponent<TextChoiceRow>();
            row->button = root->AddComponent<eng::Button>();
            row->animator = root->AddComponent<eng::Animator>();
            row->icon = Child(root, "Icon");
            row->label = Child(root, "Label")->AddComponent<eng::Text>();
        });
        // The row prefab is loaded by the name that its group and key map to. An empty name or a
        // load that does not finish within the limit of 10 fails the setup, and the test body then
        // does not run.
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(
            TextChoiceList::kRowGroup, TextChoiceList::kRowKey);
        ASSERT_FALSE(name.empty());
        loader->TryLoadByName<eng::GameObject>(TextChoiceList::kRowGroup, name, false);
        ASSERT_TRUE(
            host.RunUntil([&] { return loader->IsLoadedByName(TextChoiceList::kRowGroup, name); }, 10));

        // The row parent, the header and the callbacks are set before Initialize, which makes the
        // rows under that parent and puts the cursor on the first icon.
        list = eng::GameObject::CreateUI("List")->AddComponent<TextChoiceList>();
        list->rowParent = Child(list->gameObject(), "Rows")->transform();
        list->header = Child(list->gameObject(), "Header")->AddComponent<game::popups::TextChoiceHeader>();
        list->header->label = list->header->gameObject()->AddComponent<eng::Text>();
        list->onSelectionChanged = [this](const std::string& text) { changed.push_back(text); };
        list->onDecided = [this](const std::string& text) { decided.push_back(text); };
        list->Initialize();
    }
    // The name map is a static instance that would outlive this fixture, so it is dropped here.
    void TearDown() override { game::NameMapTable::SetInstance(nullptr); }

    // A position outside the rows throws from at() instead of reading past the end.
    TextChoiceRow* Row(int position) const { return list->rows.at(position).get(); }
    bool Shown(int position) const { return Row(position)->gameObject()->activeSelf(); }

    TextChoiceList* list = nullptr;
    // Texts passed to the two callbacks, in call order, so the tests can check both the value and
    // the number of calls.
    std::vector<std::string> changed;
    std::vector<std::string> decided;
};

TEST_F(TextChoiceListTest, InitializeMakesTwelveRowsHidesTheListAndPutsTheCursorOnTheFirstIcon) {
    ASSERT_EQ(list->rows.size(), 12u);
    EXPECT_EQ(list->rowParent->childCount(), 12);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->cursor->transform()->parent(), Row(0)->icon->transform());
    EXPECT_FALSE(list->header->label->gameObject()->activeSelf()) << "the owner shows the title";
}

TEST_F(TextChoiceListTest, SetupShowsTheFirstTwelveLinkedNamesAndNoLinkHidesEveryRow) {
    // Character 1 links to 14 names: job.warden, then extra.20 to extra.32. Row 0 takes job.warden
    // and row n takes extra.(19 + n), so row 11 ends at extra.30.
    list->Setup(1);
    ASSERT_TRUE(list->value().has_value());
    EXPECT_EQ(*list->value(), "job.warden");
    EXPECT_EQ(Row(0)->GetLabelText(), "job.warden");
    EXPECT_EQ(Row(1)->GetLabelText(), "extra.20");
    EXPECT_EQ(Row(11)->GetLabelText(), "extra.30") << "the thirteenth and fourteenth names are not shown";
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Shown(i)) << i;

    // These calls come after a filled Setup(1), so the rows must be hidden and their old labels
    // emptied, not merely left unfilled.
    for (const std::int32_t id : {2, 999}) {
        list->Setup(id);
        EXPECT_FALSE(list->value().has_value()) << id;
        for (int i = 0; i < 12; ++i) {
            EXPECT_FALSE(Shown(i)) << id << " row " << i;
            EXPECT_EQ(Row(i)->GetLabelText(), "");
        }
    }
    list->InvokeDecided();
    EXPECT_TRUE(decided.empty()) << "no value, no decision";
}

TEST_F(TextChoiceListTest, AFirstClickChangesTheSelectionASecondDecides) {
    list->Setup(1);
    // Setup left the selection on row 0, so this click moves it to row 3, whose name is extra.22
    // (19 + 3), and reports a change only.
    Row(3)->button->onClick.Invoke();
    EXPECT_EQ(changed, std::vector<std::string>{"extra.22"});
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(list->cursor->Index(), 3);
    EXPECT_TRUE(Row(3)->selected());
    EXPECT_FALSE(Row(0)->selected());
    EXPECT_EQ(list->cursor->transform()->parent(), Row(3)->icon->transform());
    EXPECT_EQ(list->GetSelectedText(), "extra.22");

    // Row 3 is already selected, so the same click now decides, and the number of changes stays at
    // 1.
    Row(3)->button->onClick.Invoke();
    EXPECT_EQ(decided, std::vector<std::string>{"extra.22"});
    EXPECT_EQ(changed.size(), 1u);
    // InvokeDecided reports the current value again without a click.
    list->InvokeDecided();
    EXPECT_EQ(decided.size(), 2u);
    EXPECT_EQ(decided.back(), "extra.22");
}

TEST_F(TextChoiceListTest, SelectByTextFallsBackOnRowZeroAndAMissingTextLeavesTheCursor) {
    list->Setup(1);
    list->SelectByText(std::string("extra.25"));
    // extra.25 stands in row 6, since 25 - 19 = 6.
    EXPECT_EQ(list->cursor->Index(), 6);
    for (const std::string text : {"", "nobody"}) {
        // Moving to row 6 first makes sure that index 0 below comes from the fallback and not from
        // the previous pass.
        list->SelectByText(std::string("extra.25"));
        list->SelectByText(text);
        EXPECT_EQ(list->cursor->Index(), 0) << '"' << text << '"';
        EXPECT_TRUE(Row(0)->selected());
    }
    list->SelectByText(std::string("extra.25"));
    // No text at all differs from an empty text: nullopt leaves the cursor on row 6 where "" would
    // send it to row 0.
    list->SelectByText(std::nullopt);
    EXPECT_EQ(list->cursor->Index(), 6);

    // The mark is put on a row the cursor is not on; moving the cursor to row 4 must clear it all
    // the same.
    Row(2)->SetMarked(true);
    list->SetCursorIndex(4);
    EXPECT_EQ(list->cursor->Index(), 4);
    EXPECT_FALSE(Row(2)->marked());
    list->ClearSelection();
    EXPECT_FALSE(Row(4)->selected());
    // Index 12 is one past the last row. Setting it is accepted; the exception comes only when the
    // selected text is read.
    list->SetCursorIndex(12);
    EXPECT_THROW(list->GetSelectedText(), eng::ArgumentOutOfRangeException);
}

}  // namespace
