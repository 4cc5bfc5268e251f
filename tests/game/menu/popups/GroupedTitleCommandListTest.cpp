/*
 * Drives a title command list the way a player does and checks which group shows, where the cursor
 * sits, what gets decided and what is played. The fixture loads the button prefab through the
 * asset loader, builds the list from the command table and routes decisions into a vector. Buttons
 * and list share one sound log, so the order of sounds from both can be compared. Group containers
 * must be switched before the visible buttons are refreshed, because cursor positions count within
 * the visible buttons.
 */
#include "game/menu/popups/TitleCommandList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::TitleCommandButton;
using game::TitleCommandList;
using testing_support::Child;

// The buttons are made inside a prefab callback that has no link to the fixture, so the log is a
// function static that both recorders can reach.
std::vector<std::int32_t>& Played() {
    static std::vector<std::int32_t> played;
    return played;
}

class RecordingButton : public TitleCommandButton {
protected:
    void PlaySe(std::int32_t id) override { Played().push_back(id); }
};

class RecordingList : public TitleCommandList {
protected:
    void PlaySe(std::int32_t id) override { Played().push_back(id); }
};

// The title's 17 commands labelled by their numbers, built into four group containers from the sample's
// button prefab address, with the cursors loaded.
class GroupedTitleCommandListTest : public CursorFixture {
protected:
    GroupedTitleCommandListTest() {
        // The log outlives a single test; without this, sounds of an earlier test in the same
        // process would show up here.
        Played().clear();
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/TitleCommandButton", [](eng::GameObject* root) {
            auto* button = root->AddComponent<RecordingButton>();
            button->label = Child(root, "Label")->AddComponent<eng::Text>();
            button->highlight = Child(root, "Highlight");
            button->button = root->AddComponent<eng::Button>();
            button->cursorAnchor = Child(root, "Anchor");
            button->relay = root->AddComponent<eng::EventTrigger>();
        });
        // The address comes from the name map by group and key, so the path registered above has
        // to match the one the map yields.
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(
            TitleCommandList::kButtonGroup, TitleCommandList::kButtonKey);
        loader->TryLoadByName<eng::GameObject>(TitleCommandList::kButtonGroup, name, false);
        host.RunUntil([&] { return loader->IsLoadedByName(TitleCommandList::kButtonGroup, name); }, 10);

        eng::GameObject* root = eng::GameObject::CreateUI("Commands");
        auto* layout = root->AddComponent<game::TitleCommandLayout>();
        // Array positions start at 0 and object names at 1: groups[2] is "Group3". The tests use
        // the array position.
        for (std::size_t g = 0; g < 4; ++g)
            layout->groups[g] = Child(root, ("Group" + std::to_string(g + 1)).c_str());
        layout->marker = Child(root, "Marker")->transform();
        list = root->AddComponent<RecordingList>();
        // Build places the buttons in the layout's containers, so the layout has to be set first.
        list->layout = layout;
        list->decideAction = [this](std::int32_t type) { decided.push_back(type); };
        for (const game::title::TitleCommandTable::Entry& entry : game::title::TitleCommandTable::Entries())
            entries.push_back({entry.command, "C" + std::to_string(entry.command)});
        list->Build(entries);
    }
    // Reads the types in child order, which lets a test check a button's place within its group;
    // children without a command button are skipped.
    std::vector<std::int32_t> TypesIn(std::size_t group) const {
        std::vector<std::int32_t> types;
        for (eng::Transform* child : list->layout->groups[group]->transform()->children())
            if (auto* button = child->gameObject()->GetComponent<TitleCommandButton>())
                types.push_back(button->commandType());
        return types;
    }
    // The order here is the one that CursorIndex() and the remembered indices count in.
    std::vector<std::int32_t> VisibleTypes() const {
        std::vector<std::int32_t> types;
        for (const auto& button : list->visibleButtons())
            types.push_back(button->commandType());
        return types;
    }
    // The refresh comes second so that the visible buttons are those of the group just shown.
    void Show(std::int32_t type) {
        list->decideAction = [this](std::int32_t t) { decided.push_back(t); };
        list->ShowGroupFor(type);
        list->RefreshVisible();
    }
    bool GroupShown(std::size_t group) const { return list->layout->groups[group]->activeSelf(); }
    eng::Transform* CursorParent() const { return list->cursor()->transform()->parent(); }

    std::vector<game::title::TitleCommandRecord> entries;
    RecordingList* list = nullptr;
    std::vector<std::int32_t> decided;
};

TEST_F(GroupedTitleCommandListTest, EachTypeGoesToItsGroupAndEachBackButtonComesLast) {
    EXPECT_EQ(TypesIn(0), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TypesIn(1), (std::vector<std::int32_t>{6, 7, 8, 9}));
    EXPECT_EQ(TypesIn(2), (std::vector<std::int32_t>{12, 14, 15, 18, 20}));
    EXPECT_EQ(TypesIn(3), (std::vector<std::int32_t>{19}));  // the table has no type 21
    // 5 + 4 + 5 + 1 buttons: two of the 17 entries get none.
    EXPECT_EQ(list->allButtons().size(), 15u);
    EXPECT_EQ(list->ButtonOf(16), nullptr);
    EXPECT_EQ(list->ButtonOf(4)->label->text(), "C4");
    EXPECT_EQ(CursorParent(), list->ButtonOf(1)->GetCursorAnchor()->transform());
}

TEST_F(GroupedTitleCommandListTest, ShowGroupForShowsOneGroupByTypeAndLeavesOthersAlone) {
    // Type 21 has no button and still selects a group. Types 9 and 20 lead back to the first one.
    const struct {
        std::int32_t type;
        std::size_t group;
    } cases[] = {{3, 1}, {4, 2}, {21, 2}, {9, 0}, {20, 0}, {12, 3}};
    for (const auto& c : cases) {
        list->ShowGroupFor(c.type);
        for (std::size_t g = 0; g < 4; ++g)
            EXPECT_EQ(GroupShown(g), g == c.group) << "type " << c.type << ", group " << g + 1;
    }
    // The last case left the fourth group showing. Type 5 selects no group, so that one has to
    // stay.
    list->ShowGroupFor(5);
    EXPECT_TRUE(GroupShown(3));
    EXPECT_FALSE(GroupShown(0));
}

TEST_F(GroupedTitleCommandListTest, HoverMovesTheSharedCursorSilentlyAndDecideStoresTheVisiblePosition) {
    Show(3);
    EXPECT_EQ(VisibleTypes(), (std::vector<std::int32_t>{6, 7, 8, 9}));
    // Type 7 is second among 6, 7, 8, 9, hence index 1.
    list->ButtonOf(7)->OnPointerEnter();
    EXPECT_EQ(list->CursorIndex(), 1);
    EXPECT_EQ(CursorParent(), list->ButtonOf(7)->GetCursorAnchor()->transform());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(decided.empty());

    // Button 8 was not hovered, so the click itself has to move the cursor from 1 to 2.
    list->ButtonOf(8)->button->Click();
    EXPECT_EQ(list->CursorIndex(), 2);
    EXPECT_EQ(decided, std::vector<std::int32_t>{8});
    EXPECT_EQ(Played(), std::vector<std::int32_t>{2});
    // With false the current index goes to the second remembered slot; it is the position 2, not
    // the type 8.
    list->RememberIndex(false);
    EXPECT_EQ(list->rememberedSecond(), 2);
}

TEST_F(GroupedTitleCommandListTest, BackTypesPlayTheBackSoundAndTwoClicksInOneFrameFireOnce) {
    Show(3);
    list->ButtonOf(6)->button->Click();
    // The press lock is shared by all buttons: the click on 6 also blocks 9, which then neither
    // decides nor plays.
    list->ButtonOf(9)->button->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{6});
    EXPECT_TRUE(TitleCommandButton::IsLocked());
    Frames(2);
    EXPECT_FALSE(TitleCommandButton::IsLocked());
    list->ButtonOf(9)->button->Click();
    Frames(2);
    Show(4);
    list->ButtonOf(20)->button->Click();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{6, 9, 20}));
    // Type 6 is an ordinary command and plays 2; 9 and 20 are back types and play 902. The blocked
    // click left no entry.
    EXPECT_EQ(Played(), (std::vector<std::int32_t>{2, 902, 902}));
}

TEST_F(GroupedTitleCommandListTest, ADisabledTypeStillReportsItsClickGreyedAndRefuses) {
    list->SetTypeEnabled(1, false);
    EXPECT_EQ(list->ButtonOf(1)->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    Show(9);
    // The list passes the click on although the type is disabled, so whoever receives the decision
    // has to refuse it. Sound 4 follows the usual 2.
    list->ButtonOf(1)->button->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{1});
    EXPECT_EQ(Played(), (std::vector<std::int32_t>{2, 4}));
    list->SetTypeEnabled(1, true);
    EXPECT_EQ(list->ButtonOf(1)->label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

TEST_F(GroupedTitleCommandListTest, PlaceCursorPrefersTheSecondThenTheFirstThenTheRememberedIndices) {
    Show(9);
    // 3 and 2 differ from the fixed positions 0 and 1, so each expected index reveals which rule
    // chose it.
    list->SetRememberedIndices(3, 2);
    const struct {
        bool first, top, second;
        std::int32_t index;
    } cases[] = {
        {true, true, true, 1}, {true, true, false, 0}, {false, true, false, 3}, {false, false, false, 2}};
    for (const auto& c : cases) {
        list->PlaceCursor(c.first, c.top, c.second);
        EXPECT_EQ(list->CursorIndex(), c.index);
        EXPECT_EQ(CursorParent(), list->visibleButtons()[c.index]->GetCursorAnchor()->transform());
    }
    // No system data here: the second group's cursor starts on its second button.
    Show(3);
    list->PlaceCursorForSecondGroup();
    EXPECT_EQ(list->CursorIndex(), 1);
}

}  // namespace
