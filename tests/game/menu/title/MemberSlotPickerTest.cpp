/*
 * Drives a picker that chooses which member, and which slot of that member's table, is to take an
 * ability. The fixture appends rows to a copy of the sample data, builds four blocks of three
 * entries by hand and runs Initialize to its end; a test then calls SetupPicker with a content id
 * and a member list. Keys are scripted by frame number and take effect when Step advances a frame
 * and ticks the picker, while clicks go straight to an entry. Outcomes are read from the cursor
 * index, the recorded sounds, the callback counters and the picker's chosen member, record and
 * quantity.
 */
#include "game/menu/title/MemberSlotPicker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/IconLabelCell.h"
#include "game/menu/title/IconLabelCellView.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/MemberSlotGroup.h"
#include "game/menu/title/ShopMemberFixture.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::title::MemberSlotGroup;
using game::title::MemberSlotPicker;
using game::title::SlotEntryView;
using testing_support::Child;

// Added to a copy of the sample: ability 95 goes into slot table 1 and may be used by member kind 1 only
// (type flags 40); ability 96 names a usability record no table has. Items 95 and 96 teach them; item 1 is
// the sample's Herb Tonic (kind 1).
constexpr std::int32_t kPickerLore = 95;
constexpr std::int32_t kPickerBroken = 96;
constexpr std::int32_t kPickerTonic = 1;
constexpr std::int32_t kPickerUsableKind = 1;
constexpr std::int32_t kPickerOtherKind = 2;

// Keeps the sound ids in the order they were asked for, so that a test can compare the whole
// sequence. In these tests 2 goes with cursor moves and selecting clicks, and 4 with a refused
// click.
class RecordingPicker : public MemberSlotPicker {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class MemberSlotPickerTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The rows go in before LoadAll, which reads them. The two abilities differ only in their
        // id and in the usability id: 40, which is added below, and 77, which has no record.
        Append(
            "ability",
            "95,0,1,2,6,0,0,1,5,12,0,0,0,0,255,0,40,0,1,0,0,0,0,0,0,1,0,0,9,8,0,0,0,0,ability.lore,0,0,0\n"
            "96,0,1,2,6,0,0,1,5,12,0,0,0,0,255,0,77,0,1,0,0,0,0,0,0,1,0,0,9,8,0,0,0,0,ability.lore,0,0,0\n");
        Append("content", "95,item.lore,,item.lore.detail,0,4,95\n96,item.lore,,item.lore.detail,0,4,96\n");
        // Only the first flag after the id is set, so member kind 1 may use the ability and kind 2
        // may not.
        Append("type_flags", "40,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        // The user data is a singleton that outlives a single test, so it is emptied before the
        // picker is built.
        game::UserDataManager::Instance().Clear();
        cursor_test::LoadCursors(host, loader);
        // The captions and item texts that the tests compare come from this table. The two
        // captions are stored under keys looked up by the group's own place constants, so the test
        // does not repeat the key strings.
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(MemberSlotGroup::kHeldPlace), "Learned");
        messages->AddIfAbsent(game::MessageKeys::At(MemberSlotGroup::kNotUsablePlace), "Cannot use");
        messages->AddIfAbsent("item.lore", "Lore Scroll");
        messages->AddIfAbsent("item.lore.detail", "Teaches lore");
        input_test::CreateInputObjects();
        // The input objects get one frame to start before the key bindings are put back to their
        // defaults.
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();

        eng::GameObject* root = eng::GameObject::CreateUI("Picker");
        picker = root->AddComponent<RecordingPicker>();
        // Three entries per block match slots 1 to 3 of a member's table. A block stands for the
        // member at the same position in the list given to Setup, so block 1 shows the second
        // member.
        for (int g = 0; g < 4; ++g) {
            eng::GameObject* block = Child(root, "Block" + std::to_string(g));
            auto* group = block->AddComponent<MemberSlotGroup>();
            auto* pair = block->AddComponent<game::title::LabelPair>();
            pair->first = Child(block, "Name")->AddComponent<eng::Text>();
            pair->second = Child(block, "Caption")->AddComponent<eng::Text>();
            group->labels = pair;
            for (int e = 0; e < 3; ++e)
                group->entries.emplace_back(MakeEntry(block, e));
            picker->groups.emplace_back(group);
        }
        // Initialize is a coroutine, so it is run by hand until MoveNext returns false. Each pass
        // of the loop is one point where it waited, which makes setupFrames the number of frames
        // the set-up takes.
        eng::Routine setup = picker->Initialize();
        while (setup.MoveNext())
            ++setupFrames;
    }

    // Wires the chain that the picker follows to show text: entry, cell, cell view, icon label,
    // then the text itself. The number only goes into the object's name; the slot number comes
    // later, from Fill.
    static SlotEntryView* MakeEntry(eng::GameObject* block, int number) {
        eng::GameObject* object = Child(block, "Entry" + std::to_string(number));
        auto* entry = object->AddComponent<SlotEntryView>();
        auto* cell = object->AddComponent<game::title::IconLabelCell>();
        auto* cellView = object->AddComponent<game::title::IconLabelCellView>();
        auto* label = Child(object, "Label")->AddComponent<game::IconLabelView>();
        label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
        label->icon = Child(label->gameObject(), "Icon")->AddComponent<eng::Image>();
        cellView->iconLabel = label;
        cell->holder = cellView;
        entry->cell = cell;
        entry->anchorA = Child(object, "AnchorA");
        entry->anchorB = Child(object, "AnchorB");
        return entry;
    }

    game::RecordHolder Holder(std::int32_t contentId) const {
        return shop_members::LoreHolder(*data, contentId);
    }
    std::shared_ptr<game::OwnedCharacter> Member(std::int32_t id, std::int32_t kind) const {
        return shop_members::NamedMember(id, kind);
    }
    // The lore scroll's pair put into slot `slot` of the member's table 1.
    void PutLore(game::OwnedCharacter& member, std::int32_t slot) const {
        shop_members::PutLore(*data, member, slot, kPickerLore);
    }
    void SetupPicker(std::int32_t contentId,
                     const std::vector<std::shared_ptr<game::OwnedCharacter>>& members) {
        // The holder is a local and its address is passed on, so the pointer is good only for the
        // length of the Setup call. The callbacks capture the fixture, which lives through the
        // whole test.
        const game::RecordHolder holder = Holder(contentId);
        picker->Setup(
            &holder, members, [this] { ++decided; },
            [this](const std::string& text) { described.push_back(text); }, [this] { ++cancelled; });
    }
    // The frame advances before the tick, so a key scripted for the next frame is already down
    // when the picker looks at it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            picker->Tick();
        }
    }
    // The first Step is an idle frame that separates this press from an earlier one. Starting at
    // frame 10, frame 11 is idle and the key is down on 12; a following Tap idles on 13 and
    // presses on 14.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, eng::Time::frameCount() + 1);
        Step();
    }
    // Addresses an entry by block and row. This is not the cursor's flat index, which skips blocks
    // without a member and, with four members, counts block 2 before block 1.
    SlotEntryView& Entry(std::size_t group, std::size_t entry) const {
        return *picker->groups[group]->entries[entry];
    }
    static std::string CaptionOf(const MemberSlotGroup& group) { return group.labels->second->text(); }
    static std::string TextOf(const SlotEntryView& entry) {
        return entry.cell->holder->iconLabel->label->text();
    }
    bool CursorShown() const { return picker->cursor()->gameObject()->activeSelf(); }
    std::int32_t Index() const { return picker->cursor()->Index(); }

    game::MessageTable* messages = nullptr;
    eng::InputScript* script = nullptr;
    RecordingPicker* picker = nullptr;
    int setupFrames = 0;
    int decided = 0;
    int cancelled = 0;
    // Gathers the description texts in order, so back() is the text for the latest cursor
    // position.
    std::vector<std::string> described;
};

TEST_F(MemberSlotPickerTest, TheBlocksSayWhoHasLearnedWhoMayAndWhoMayNotTakeTheAbility) {
    EXPECT_EQ(setupFrames, 4) << "a frame after each block's reset";
    auto learned = Member(1, kPickerUsableKind);
    // The pair goes into the member's own list and not into a slot, and that is what makes the
    // block say "Learned".
    learned->Pairs().push_back(std::make_shared<game::IdPairRecord>(
        data->Get<game::AbilityRecord>(kPickerLore), data->Get<game::ContentRecord>(kPickerLore), 0));
    auto usable = Member(2, kPickerUsableKind);
    // Having the scroll in a slot does not count as learned: this member stays available, with an
    // empty caption.
    PutLore(*usable, 2);
    auto other = Member(3, kPickerOtherKind);
    SetupPicker(kPickerLore, {learned, usable, other});

    const std::uint32_t normal = game::UiColorTable::Get(game::UiColorTable::kNormalText);
    const std::uint32_t dimmed = game::UiColorTable::Get(game::UiColorTable::kDimmed);
    struct Case {
        std::size_t group;
        const char* caption;
        bool available;
        std::uint32_t colour;
    };
    // The same colour is expected on the caption and on the first entry's text, so a refused block
    // is dimmed as a whole. It also offers none of its three entries, while the available block
    // offers all three.
    for (const Case& c : {Case{0, "Learned", false, dimmed}, Case{1, "", true, normal},
                          Case{2, "Cannot use", false, dimmed}}) {
        const MemberSlotGroup& group = *picker->groups[c.group];
        EXPECT_EQ(CaptionOf(group), c.caption) << "block " << c.group;
        EXPECT_EQ(group.available(), c.available) << "block " << c.group;
        EXPECT_EQ(group.labels->second->color(), game::UiColorTable::Unpack(c.colour)) << "block " << c.group;
        EXPECT_EQ(Entry(c.group, 0).cell->holder->iconLabel->label->color(),
                  game::UiColorTable::Unpack(c.colour));
        EXPECT_EQ(group.GetAvailableEntries().size(), c.available ? 3u : 0u);
    }
    EXPECT_EQ(picker->groups[1]->labels->first->text(), "Member 2");

    // The usable member's slots: 1 and 3 empty, 2 holding the scroll itself.
    EXPECT_EQ(Entry(1, 1).recordId, kPickerLore);
    // The quantity field carries the slot number here, counted from 1: the entry at index 1 has 2
    // and the one at index 2 has 3. An empty slot keeps its number, so a choice made there still
    // says where the ability goes.
    EXPECT_EQ(Entry(1, 1).quantity, 2);
    EXPECT_EQ(Entry(1, 1).memberId, 2);
    EXPECT_EQ(TextOf(Entry(1, 1)), "Lore Scroll");
    EXPECT_EQ(Entry(1, 0).recordId, 0);
    EXPECT_EQ(Entry(1, 2).quantity, 3);
    EXPECT_EQ(TextOf(Entry(1, 0)), "");

    // A block with more entries than the table has slots: the extra one is an empty slot numbered 0.
    MemberSlotGroup& block = *picker->groups[1];
    block.entries.emplace_back(MakeEntry(block.gameObject(), 3));
    // The extra entry is added after Initialize has run, so its owner is set by hand before the
    // block is filled again.
    block.entries.back()->SetOwner(&block);
    block.Fill(usable.get(), kPickerLore, data->Get<game::AbilityRecord>(kPickerLore));
    EXPECT_EQ(block.entries.back()->quantity, 0);
    EXPECT_EQ(block.entries.back()->recordId, 0);

    // An ability whose usability record is missing leaves the block as it was.
    block.Fill(other.get(), kPickerBroken, data->Get<game::AbilityRecord>(kPickerBroken));
    // These values are left over from the Fill above for the usable member. Member 3 is of the
    // kind that was refused earlier, so a usability check that had run would have shown up here.
    EXPECT_TRUE(block.available());
    EXPECT_EQ(block.labels->first->text(), "Member 3") << "the name is written before the usability is read";
    EXPECT_EQ(CaptionOf(block), "");
    EXPECT_THROW(block.Fill(usable.get(), kPickerLore, nullptr), eng::NullReferenceException);
}

TEST_F(MemberSlotPickerTest, AHolderOfAnotherKindOrAMissingAbilityChangesNothing) {
    SetupPicker(kPickerLore, {Member(1, kPickerUsableKind)});
    const std::size_t entries = picker->entries().size();
    const game::RecordHolder tonic = Holder(kPickerTonic);
    int otherCancels = 0;
    // An empty member list and a cancel callback of its own make an accepted set-up visible: the
    // entry count would change and otherCancels would rise. A holder of the wrong kind is ignored
    // quietly, whereas a null one throws.
    picker->Setup(&tonic, {}, nullptr, nullptr, [&otherCancels] { ++otherCancels; });
    EXPECT_EQ(picker->entries().size(), entries);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1) << "the callbacks of the first set-up stay";
    EXPECT_EQ(otherCancels, 0);
    EXPECT_THROW(picker->Setup(nullptr, {}, nullptr, nullptr, nullptr), eng::NullReferenceException);
}

TEST_F(MemberSlotPickerTest, WithoutEntriesOrAnAvailableMemberTheCursorHidesAndOnlyCancelWorks) {
    // With no members there are no entries to decide on, so Return does nothing, yet the cancel
    // key still reaches its callback.
    SetupPicker(kPickerLore, {});
    EXPECT_FALSE(CursorShown());
    Tap(KeyCode::Return);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(cancelled, 1);

    // Now there are entries, but none belongs to a member who may take the ability. The cursor
    // hides and its index stays at 0.
    SetupPicker(kPickerLore, {Member(1, kPickerOtherKind), Member(2, kPickerOtherKind)});
    EXPECT_FALSE(picker->active());
    EXPECT_FALSE(CursorShown());
    EXPECT_EQ(Index(), 0);
    ASSERT_FALSE(described.empty()) << "entry 0 is described before the cursor hides";
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, 0);
    // Earlier sounds are dropped so that the list holds nothing but the answer to the click.
    picker->played.clear();
    Entry(1, 2).click.Click();
    EXPECT_EQ(picker->played, (std::vector<std::int32_t>{4})) << "every click is refused";
    EXPECT_EQ(decided, 0);
}

TEST_F(MemberSlotPickerTest, TheCursorStartsOnTheFirstEmptySlotOfAnAvailableMember) {
    auto usable = Member(2, kPickerUsableKind);
    PutLore(*usable, 1);
    // Block 0 (not usable) holds flat entries 0 to 2, block 1 entries 3 to 5; slot 1 of block 1 is filled.
    SetupPicker(kPickerLore, {Member(1, kPickerOtherKind), usable});
    EXPECT_TRUE(CursorShown());
    // Block 1 begins at flat entry 3. Its slot 1 is filled, so the first empty one is slot 2, at 3
    // + 1 = 4. Block 0's empty slots are passed over because its member is not available.
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(described.back(), "") << "an empty slot has no description";

    auto full = Member(2, kPickerUsableKind);
    for (std::int32_t slot : {1, 2, 3})
        PutLore(*full, slot);
    // The same picker is set up a second time, and the cursor is placed afresh: it goes from 4 to
    // 3 and does not stay where it was.
    SetupPicker(kPickerLore, {Member(1, kPickerOtherKind), full});
    EXPECT_EQ(Index(), 3) << "without an empty slot: the available member's first slot";
    EXPECT_EQ(described.back(), "Teaches lore");
}

TEST_F(MemberSlotPickerTest, HeldUpFromTheTopCornerJumpsOnceThenClimbsAndEveryRepeatPlaysTheCursorSound) {
    struct Case {
        std::vector<std::int32_t> kinds;
        std::int32_t start;
        std::vector<std::int32_t> path;
    };
    // Four usable members: the top-left corner 0 jumps to the bottom left (5). Blocks 1 and 2 alone (the
    // diagonal layout): from 3, the top of the left column, to the bottom right (8).
    for (const Case& c : {Case{{1, 1, 1, 1}, 0, {5, 4, 3, 2, 1, 0}}, Case{{2, 1, 1, 2}, 3, {8, 7, 6}}}) {
        std::vector<std::shared_ptr<game::OwnedCharacter>> members;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            members.push_back(Member(static_cast<std::int32_t>(i + 1), c.kinds[i]));
        SetupPicker(kPickerLore, members);
        // The start is the first free slot in flat order. In the second case that is entry 3,
        // because block 2 holds entries 3 to 5 and block 1 holds 6 to 8.
        ASSERT_EQ(Index(), c.start);
        picker->played.clear();
        const std::int64_t from = eng::Time::frameCount() + 1;
        // The hold outlasts the 90 steps below by one frame, so the key is down on all of them and
        // the path cannot end because of a release.
        script->Hold(KeyCode::UpArrow, from, from + 90);
        std::vector<std::int32_t> path;
        for (int i = 0; i < 90; ++i) {
            const std::int32_t before = Index();
            Step();
            // Only changes of index are noted. Repeats at the top of the column leave no trace in
            // the path, but they do show in the number of sounds.
            if (Index() != before)
                path.push_back(Index());
        }
        EXPECT_EQ(path, c.path) << "a held repeat stops on the column's top";
        EXPECT_GT(picker->played.size(), c.path.size()) << "the sound plays on repeats that do not move";
        // Lets the hold run out and leaves idle frames behind it, so the next case starts with the
        // key up.
        Step(3);
    }
}

TEST_F(MemberSlotPickerTest, SidewaysOnlyOntoAnAvailableMemberAndClicksSelectDecideOrRefuse) {
    // Blocks 0, 1 and 3 usable, 2 not: flat entries 0-2 block 0, 3-5 block 2, 6-8 block 1, 9-11 block 3.
    SetupPicker(kPickerLore, {Member(1, kPickerUsableKind), Member(2, kPickerUsableKind),
                              Member(3, kPickerOtherKind), Member(4, kPickerUsableKind)});
    ASSERT_EQ(Index(), 0);
    picker->played.clear();
    Tap(KeyCode::RightArrow);
    // A column holds two blocks of three here, so the same row in the other column is 6 entries
    // away: 0 goes to 6 and 1 goes to 7.
    EXPECT_EQ(Index(), 6) << "the same row of the other column";
    picker->cursor()->SetIndex(1);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Index(), 7);
    picker->cursor()->SetIndex(9);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Index(), 9) << "entry 3 belongs to the member who may not take it";
    // The third sound belongs to the move that was refused, since SetIndex plays nothing. The
    // cursor sound therefore does not prove that the cursor moved.
    EXPECT_EQ(picker->played, (std::vector<std::int32_t>{2, 2, 2}));

    picker->played.clear();
    Entry(2, 0).click.Click();
    EXPECT_EQ(picker->played, (std::vector<std::int32_t>{4}));
    // The cursor was on 9, so the first click only selects entry 7. The second click finds the
    // cursor already there and decides, leaving member 2, slot 2 and record 0 because the slot is
    // empty.
    Entry(1, 1).click.Click();
    EXPECT_EQ(Index(), 7);
    EXPECT_EQ(decided, 0);
    Entry(1, 1).click.Click();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(picker->memberId, 2);
    EXPECT_EQ(picker->recordId, 0);
    EXPECT_EQ(picker->quantity, 2);
    EXPECT_EQ(picker->played, (std::vector<std::int32_t>{4, 2})) << "deciding by click plays nothing";

    picker->cursor()->SetIndex(0);
    // Return decides at once on the entry under the cursor, without the selecting step that a
    // click on another entry needs.
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, 2);
    EXPECT_EQ(picker->memberId, 1);
    EXPECT_EQ(picker->quantity, 1);

    picker->ShowCursor(true);
    // Shown with true, the cursor hangs dimmed on the second anchor of the entry it is on.
    EXPECT_EQ(picker->cursor()->transform()->parent(), Entry(0, 0).anchorB->transform());
    EXPECT_TRUE(picker->cursor()->IsDimmed());
    picker->ClearEntryClicks();
    // Entry 0 is under the cursor, so this click would decide if the handler were still bound.
    Entry(0, 0).click.Click();
    EXPECT_EQ(decided, 2) << "a closed picker takes no clicks";
}

}  // namespace
