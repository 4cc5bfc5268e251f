/*
 * Checks the list from which a party member's option is picked: what each row shows, how the
 * current entry moves and when a choice is accepted. The fixture lays the picker over a recycling
 * list with a small pool of rows, so an index has a row object only while the list keeps it built,
 * and moving far away has to scroll first. Tests open the picker with a list of option ids, move
 * with Select or a row's button, and read the marks, the description, the cost and the cursor's
 * target. Decisions, index changes and sounds are collected through callbacks and an override.
 */
#include "game/menu/party/MemberOptionPicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/MemberOptionPickerView.h"
#include "game/menu/party/OptionListRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

using game::MemberOptionPicker;
using game::OptionListRow;

// Keeps the sound ids in call order, so a test can tell a move by click, which plays 2, from a
// decision by click, which plays nothing.
class RecordingPicker : public MemberOptionPicker {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Option 51 is usable by everybody and links the sample's ability 14.
class PickerRules final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // This answer drives the usable mark of a row. The character is ignored, so the mark depends
    // on the option id alone.
    bool IsCharacterShown(const game::OwnedCharacter*, std::int32_t id) const override { return id == 51; }
    // The link to 14 is what gives option 51 a cost; without the provider the cost stays hidden
    // even for 51.
    std::int32_t LinkedEntryId(std::int32_t id) const override { return id == 51 ? 14 : 0; }
};

eng::GameObject* PickerPart(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

// The picker on a one-column view (a pool of eight rows) over thirty options, of which the
// party owns 1 and 51 (the sample's Herb Tonic and Ember Stone); Ada holds option 51. Option 2 is owned by
// nobody, 9999 has no item record.
class MemberOptionPickerTest : public EntryPanelFixture {
protected:
    // The widgets are put together first, then handed to the picker with its cursor, and
    // Initialize comes after both. The decide label already has its text at that point, before any
    // Open.
    void SetUp() override {
        EntryPanelFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Picker");
        picker = root->AddComponent<RecordingPicker>();
        view = root->AddComponent<game::MemberOptionPickerView>();
        // A one-column list of eight pooled rows, each an option row over a cell.
        game::RecyclingListView* scroll = list_test::MakeList(8, 2, 1);
        scroll->gameObject()->transform()->SetParent(root->transform(), false);
        // Widgets are added once per pooled row. Scrolling then uses the same objects for other
        // indexes, so a row's text and marks belong to whichever entry it currently shows.
        for (const auto& rect : scroll->rows) {
            eng::GameObject* rowObject = rect->gameObject();
            auto* cell = rowObject->AddComponent<game::KindCell>();
            eng::GameObject* labelObject = PickerPart(rowObject, "Name");
            cell->nameLabel = labelObject->AddComponent<game::IconLabelView>();
            cell->nameLabel->label = labelObject->AddComponent<eng::Text>();
            cell->usableMark = PickerPart(rowObject, "Usable");
            cell->heldMark = PickerPart(rowObject, "Held");
            cell->button = rowObject->AddComponent<eng::Button>();
            // Only the first anchor is set here; alternateAnchor is left for the test that needs a
            // second one.
            cell->anchor = PickerPart(rowObject, "Anchor");
            auto* row = rowObject->AddComponent<OptionListRow>();
            row->view = cell;
            row->animator = rowObject->AddComponent<eng::Animator>();
        }
        view->scroll = scroll;
        view->description = PickerPart(root, "Description")->AddComponent<eng::Text>();
        view->decideLabel = PickerPart(root, "Decide")->AddComponent<eng::Text>();
        view->decideButton = view->decideLabel->gameObject()->AddComponent<eng::Button>();
        view->costCaption = PickerPart(root, "CostCaption")->AddComponent<eng::Text>();
        view->costNumber = PickerPart(root, "Cost")->AddComponent<eng::Text>();
        picker->view = view;
        eng::GameObject* cursorObject = PickerPart(root, "Cursor");
        picker->cursor = cursorObject->AddComponent<game::MenuCursor>();
        // The cursor is placed through this constraint, whose first source is what CursorTarget
        // reads.
        picker->cursor->constraint = cursorObject->AddComponent<eng::PositionConstraint>();
        picker->cursor->graphic = PickerPart(cursorObject, "Graphic")->AddComponent<eng::Image>();
        picker->Initialize();
        picker->decideCallback = [this] { ++decided; };

        // The first character of the party is the member the picker opens for. Its saved id is set
        // before Open fetches the character list, so the held mark on 51 has a holder to find.
        member = game::UserDataManager::Instance().Characters().front();
        member->SaveBlock().SavedIntB = 51;
    }

    // The last argument is the set of owned options, the same for every test. Select(0) follows at
    // once, also for an empty list, so a listener set beforehand sees index 0 first.
    void Open(std::vector<std::int32_t> ids) {
        picker->Open(member, game::UserDataManager::Instance().GetCharacters(true), ids, {1, 51});
        picker->Select(0);
    }
    // Lists 1 to 30 with 51 in place of 3: index 2 is option 51 and index 27 is option 28. Thirty
    // entries over a pool of eight leave most indexes without a row.
    void OpenThirty() {
        std::vector<std::int32_t> ids;
        for (std::int32_t id = 1; id <= 30; ++id)
            ids.push_back(id == 3 ? 51 : id);
        Open(ids);
    }
    // Null when the list has no row built for that index.
    OptionListRow* Row(std::int32_t index) const { return picker->RowAt(index); }
    static std::string Name(const OptionListRow* row) { return row->view->nameLabel->label->text(); }
    bool CostShown() const { return view->costNumber->gameObject()->activeSelf(); }
    // Null when the constraint has no source yet, which keeps a comparison with an anchor from
    // reading an empty list.
    eng::Transform* CursorTarget() const {
        const auto* constraint = picker->cursor->constraint.get();
        return constraint->sourceCount() > 0 ? constraint->GetSource(0).sourceTransform.get() : nullptr;
    }

    RecordingPicker* picker = nullptr;
    game::MemberOptionPickerView* view = nullptr;
    std::shared_ptr<game::OwnedCharacter> member;
    int decided = 0;
};

// The four ids give one case per index: 0 is owned, 1 is not owned, 2 is owned and held by Ada, 3
// has no item record. All four fit into the pool, so their rows can be read without scrolling.
TEST_F(MemberOptionPickerTest, RowsNameOnlyOwnedOptionsAndTheMarksFollowTheRulesAndTheHolders) {
    EXPECT_EQ(view->decideLabel->text(), game::FixedText::Get(215));
    Open({1, 2, 51, 9999});
    ASSERT_NE(Row(3), nullptr);
    EXPECT_FALSE(Name(Row(0)).empty()) << "owned";
    EXPECT_TRUE(Name(Row(1)).empty()) << "not owned";
    EXPECT_TRUE(Name(Row(3)).empty()) << "no item record";
    EXPECT_TRUE(Row(2)->view->heldMark->activeSelf()) << "Ada holds 51";
    EXPECT_FALSE(Row(0)->view->heldMark->activeSelf());
    EXPECT_TRUE(Row(0)->highlighted()) << "the current entry";
    EXPECT_FALSE(Row(1)->highlighted());

    // Without a provider the usable marker never shows and the cost stays hidden.
    picker->Select(2);
    EXPECT_FALSE(Row(2)->view->usableMark->activeSelf());
    EXPECT_FALSE(CostShown());
    EXPECT_FALSE(view->description->text().empty()) << "owned, with a description";

    game::ServiceHub::Instance().InstallProvider(std::make_shared<PickerRules>());
    // The same index is selected again on purpose: the provider arrived after the rows were
    // filled, and this selection brings the mark and the cost up to date.
    picker->Select(2);
    EXPECT_TRUE(Row(2)->view->usableMark->activeSelf());
    EXPECT_TRUE(CostShown());
    EXPECT_FALSE(view->costNumber->text().empty());

    // An option the party does not own, and one without an item record: no name, no description, no cost.
    for (std::int32_t index : {1, 3}) {
        picker->Select(index);
        EXPECT_TRUE(view->description->text().empty()) << index;
        EXPECT_FALSE(CostShown()) << index;
        EXPECT_FALSE(Row(index)->view->usableMark->activeSelf()) << index;
    }
}

// One button has two meanings, depending on the current index: on another row it moves there, on
// the current row it decides.
TEST_F(MemberOptionPickerTest, AClickOnTheCursorRowDecidesAndOnAnotherMovesWithSoundTwo) {
    std::vector<std::int32_t> changes;
    // Hooked up before Open, so the list also catches the selection made by the helper: 0 from
    // there, then 2 from the click.
    picker->onIndexChanged = [&changes](std::int32_t index) { changes.push_back(index); };
    Open({1, 2, 51});
    Row(2)->view->button->onClick.Invoke();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(picker->played, std::vector<std::int32_t>{2});
    EXPECT_EQ(picker->index(), 2);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(CursorTarget(), Row(2)->view->anchor->transform());
    Row(2)->view->button->onClick.Invoke();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(picker->played.size(), 1u) << "deciding plays nothing itself";
    // The separate decide button reaches the same callback as a click on the current row, so the
    // count goes from 1 to 2.
    view->decideButton->onClick.Invoke();
    EXPECT_EQ(decided, 2);
}

// The cursor needs the anchor of a row object, and index 27 has none until the list has scrolled.
// Anchoring before scrolling would leave it nothing to follow.
TEST_F(MemberOptionPickerTest, SelectingARowNotBuiltYetScrollsFirstThenAnchorsTheCursor) {
    OpenThirty();
    ASSERT_EQ(Row(27), nullptr) << "far below the visible rows";
    picker->Select(27);
    ASSERT_NE(Row(27), nullptr);
    EXPECT_EQ(CursorTarget(), Row(27)->view->anchor->transform());
    EXPECT_TRUE(Row(27)->highlighted());

    // A dimmed cursor on a row without a second anchor takes the first.
    picker->cursor->set_dimmed(true);
    picker->Select(26);
    EXPECT_EQ(CursorTarget(), Row(26)->view->anchor->transform());
    // Row 27 is still built while 26 is current, so it can be given a second anchor in place.
    eng::GameObject* second = PickerPart(Row(27)->gameObject(), "Second");
    Row(27)->view->alternateAnchor = second;
    // Selecting 27 again makes the picker choose the target anew; the cursor is still dimmed, so
    // it now takes the second anchor.
    picker->Select(27);
    EXPECT_EQ(CursorTarget(), second->transform());
}

// Accepting an option returns true with sound 2, refusing returns false with sound 4. With ids 1
// and 2, index 0 is owned and accepted, index 1 is not owned and refused; an empty list is refused
// at index 0.
TEST_F(MemberOptionPickerTest, TheOptionDecideAcceptsOnlyAnOwnedOptionAndRefusesAnEmptyList) {
    struct Case {
        std::vector<std::int32_t> ids;
        std::int32_t index;
        bool accepted;
        std::int32_t sound;
    };
    for (const Case& c : {Case{{1, 2}, 0, true, 2}, Case{{1, 2}, 1, false, 4}, Case{{}, 0, false, 4}}) {
        // Cleared per case, so the comparison below covers this case's sound alone.
        picker->played.clear();
        Open(c.ids);
        picker->Select(c.index);
        EXPECT_EQ(picker->AcceptCurrentOption(), c.accepted) << c.ids.size() << " " << c.index;
        // Exactly one sound is expected although Open and Select ran as well: moving by Select is
        // silent, and the sound comes from the answer.
        EXPECT_EQ(picker->played, std::vector<std::int32_t>{c.sound}) << c.ids.size() << " " << c.index;
    }
}

}  // namespace
