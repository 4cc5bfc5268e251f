#include "game/menu/controllers/EquipScreenControllerAlt.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/menu/controllers/EquipScreenControllerAltKeys.h"
#include "game/menu/controllers/EquipScreenControllerAltOwned.h"
#include "game/menu/controllers/EquipScreenControllerAltPlain.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::EquipEntry;
using game::EquipScreenControllerAlt;
using game::EquipScreenControllerAltKeys;
using namespace equipment_test;

// A command item (kind 7) of group 2, the group of sample job 1; and an item without a text key.
constexpr int kJobItem = 902;
constexpr int kNamelessItem = 903;
constexpr int kJobWithGroup = 1;

class AltRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> CandidateIds(const game::OwnedCharacter*) const override { return candidates; }
    std::vector<std::int32_t> AllowedIds(const game::OwnedCharacter*) const override { return usable; }
    std::vector<std::int32_t> BlockedIds(std::int32_t id) const override {
        return id == blockedBy ? blocked : std::vector<std::int32_t>{};
    }
    bool TestId(std::int32_t id) const override { return firstTest && id > 0; }
    bool TestD(std::int32_t id) const override { return secondTest && id > 0; }

    std::vector<std::int32_t> candidates, usable, blocked;
    std::int32_t blockedBy = -1;
    bool firstTest = false, secondTest = false;
};

// Ada (job 1) in formation slot 0 with six slots, sword A in the first.
class EquipScreenControllerAltTest : public EquipmentDataTest {
protected:
    void SetUp() override {
        EquipmentDataTest::SetUp();
        items.clear();
        WriteTable("content",
                   Read("content") +
                       party_test::Line<game::ContentRecord>({{0, kJobItem}, {2, 7}, {3, 2}},
                                                             {{0, "job.item"}, {2, "job.item.d"}}) +
                       "\n" +
                       party_test::Line<game::ContentRecord>({{0, kNamelessItem}, {2, 4}, {3, 1}}, {}) +
                       "\n");
        Load();
        Own(AllOwned(2));
        OwnedCharacter& ada = Member(kAda);
        GiveSlots(ada, true);
        ada.SetProgressId(kJobWithGroup);
        game::CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
        rules = std::make_shared<AltRules>();
    }
    void InstallRules() { game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookC, rules); }
    static OwnedCharacter& Ada() { return *store().Characters()[0]; }

    std::shared_ptr<AltRules> rules;
};

TEST_F(EquipScreenControllerAltTest, TheFixedEntryFollowsTheJobKey) {
    const std::optional<EquipEntry> text = EquipScreenControllerAlt::MakeFixedEntry(14);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->kind, EquipEntry::Kind::Text);
    EXPECT_EQ(text->id, 0);
    EXPECT_TRUE(text->notSlot);
    EXPECT_FALSE(EquipScreenControllerAlt::MakeFixedEntry(22).has_value());
    const std::optional<EquipEntry> item = EquipScreenControllerAlt::MakeFixedEntry(kJobWithGroup);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->id, kJobItem);
    EXPECT_EQ(item->kind, EquipEntry::Kind::Kind7);
    EXPECT_TRUE(item->notSlot);
    EXPECT_FALSE(item->carried);
    // A job key without a record, or a job whose group has no command item, has none.
    EXPECT_FALSE(EquipScreenControllerAlt::MakeFixedEntry(999).has_value());
    EXPECT_FALSE(EquipScreenControllerAlt::MakeFixedEntry(2).has_value());
}

TEST_F(EquipScreenControllerAltTest, SlotRowsByJob) {
    struct Case {
        std::int32_t job;
        std::vector<std::int32_t> ids;
    };
    const std::vector<Case> cases{
        {kJobWithGroup, {kJobItem, SwordA, EmptyHand, EmptyBody, EmptyBody, EmptyRing, EmptyRing}},
        {14, {0, SwordA}},
        {22, {SwordA, EmptyHand, EmptyBody, EmptyBody, EmptyRing, EmptyRing}},
    };
    for (const Case& c : cases) {
        Ada().SetProgressId(c.job);
        std::vector<std::int32_t> ids;
        for (const EquipEntry& entry : EquipScreenControllerAlt::BuildSlotEntries(Ada()))
            ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids) << "job " << c.job;
    }
}

TEST_F(EquipScreenControllerAltTest,
       CandidatesAreMarkedCarriedByTheFixedEntryOrItsBlockedListAndSortedByText) {
    EXPECT_EQ(EquipScreenControllerAlt::BuildCandidateEntries(Ada()).size(), 1u);
    InstallRules();
    // 900 is not usable (a bare entry without text); the nameless item has an empty name key.
    rules->candidates = {900, kNamelessItem, kJobItem, 1};
    rules->usable = {kNamelessItem, kJobItem, 1};
    rules->blockedBy = kJobItem;
    rules->blocked = {kNamelessItem};
    const std::vector<EquipEntry> entries = EquipScreenControllerAlt::BuildCandidateEntries(Ada());
    std::vector<std::int32_t> ids;
    for (const EquipEntry& entry : entries)
        ids.push_back(entry.id);
    // Without message tables the removal entry's text is empty: it goes after the named item, with the
    // nameless one. The item 1 (kind 1) gets no record: it goes with the bare entry at the end.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{kJobItem, 0, kNamelessItem, 900, 1}));
    EXPECT_TRUE(entries[0].carried);  // the fixed entry's own item
    EXPECT_TRUE(entries[2].carried);  // blocked by the fixed entry, not held
    EXPECT_FALSE(entries[3].carried);
}

TEST_F(EquipScreenControllerAltTest, BothTestsShowOnlyTheFirstMarkAndAJoblessEntryHasNoJobLine) {
    InstallRules();
    std::vector<eng::Image*> images{eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>()};
    eng::GameObject* markA = eng::GameObject::CreateUI("A");
    eng::GameObject* markB = eng::GameObject::CreateUI("B");
    rules->firstTest = rules->secondTest = true;
    EquipScreenControllerAlt::SetEntryIconsAndMarks(SwordA, images, markA, markB);
    EXPECT_TRUE(markA->activeSelf());
    EXPECT_FALSE(markB->activeSelf());
    EXPECT_FALSE(images[0]->gameObject()->activeSelf());
    rules->firstTest = false;
    EquipScreenControllerAlt::SetEntryIconsAndMarks(SwordA, images, markA, nullptr);
    EXPECT_FALSE(markA->activeSelf());
    rules->secondTest = false;
    EquipScreenControllerAlt::SetEntryIconsAndMarks(SwordA, images, markA, markB);
    EXPECT_FALSE(markB->activeSelf());

    const std::optional<EquipEntry> entry = EquipScreenControllerAlt::MakeFixedEntry(kJobWithGroup);
    ASSERT_TRUE(entry.has_value());
    // The hook's kind is 0: no job record, so only the line break before the entry's second text.
    EXPECT_EQ(EquipScreenControllerAlt::GetEntryText(*entry),
              "\n" + game::FixedText::OfKey(entry->secondKey));
}

// A key screen whose scroll records the index and ends at once.
class ScrollingScreen final : public EquipScreenControllerAltKeys {
public:
    std::vector<std::int32_t> scrolls;

protected:
    void FillRow(const EquipEntry&, eng::GameObject*) override {}
    void SetItem(std::int32_t, std::int32_t) override {}
    eng::Routine ScrollToCursor(std::int32_t index, std::function<void()> done) override {
        scrolls.push_back(index);
        co_yield nullptr;
        done();
    }
};

class EquipAltKeysTest : public InputFixture {
protected:
    EquipAltKeysTest() {
        eng::GameObject* go = eng::GameObject::CreateUI("Equipment");
        screen = go->AddComponent<ScrollingScreen>();
        screen->set_enabled(false);
        screen->Initialize(go);
        cursor = eng::GameObject::CreateUI("Cursor")->AddComponent<game::MenuCursor>();
    }
    // A tap after a frame without keys: a fresh press.
    void Press(eng::KeyCode key, std::int32_t count, std::int32_t step) {
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
        screen->HandleInput(cursor, count, step, true, true, true, true, true, true);
    }

    ScrollingScreen* screen = nullptr;
    game::MenuCursor* cursor = nullptr;
};

TEST_F(EquipAltKeysTest, PageMovesStayInTheColumnTheyStartFrom) {
    struct Case {
        eng::KeyCode key;
        std::int32_t from;
        std::int32_t to;
    };
    // Twenty entries in two columns, a page of 14.
    const std::vector<Case> cases{{eng::KeyCode::X, 4, 18},
                                  {eng::KeyCode::X, 10, 18},
                                  {eng::KeyCode::X, 11, 19},
                                  {eng::KeyCode::Z, 5, 1},
                                  {eng::KeyCode::Z, 4, 0}};
    for (const Case& c : cases) {
        cursor->SetIndex(c.from);
        screen->scrolls.clear();
        Press(c.key, 20, 2);
        EXPECT_EQ(cursor->Index(), c.to) << c.from;
        EXPECT_EQ(screen->scrolls, std::vector<std::int32_t>{c.to}) << c.from;
        EXPECT_FALSE(cursor->gameObject()->activeSelf());
        Frames(1);
        EXPECT_TRUE(cursor->gameObject()->activeSelf()) << "the scroll's end shows the cursor again";
    }
    // A page move that changes nothing neither hides the cursor nor scrolls.
    cursor->SetIndex(0);
    screen->scrolls.clear();
    Press(eng::KeyCode::Z, 20, 2);
    EXPECT_EQ(cursor->Index(), 0);
    EXPECT_TRUE(screen->scrolls.empty());
    EXPECT_TRUE(cursor->gameObject()->activeSelf());
}

TEST_F(EquipAltKeysTest, UpAndDownWrapIntoTheSameColumn) {
    // Eight entries in three columns: 0 1 2 / 3 4 5 / 6 7.
    const std::vector<std::tuple<eng::KeyCode, std::int32_t, std::int32_t>> cases{
        {eng::KeyCode::UpArrow, 1, 7},   {eng::KeyCode::UpArrow, 2, 5},   {eng::KeyCode::DownArrow, 7, 1},
        {eng::KeyCode::DownArrow, 6, 0}, {eng::KeyCode::DownArrow, 1, 4}, {eng::KeyCode::UpArrow, 4, 1}};
    for (const auto& [key, from, to] : cases) {
        cursor->SetIndex(from);
        Press(key, 8, 3);
        EXPECT_EQ(cursor->Index(), to) << from;
    }
}

TEST_F(EquipAltKeysTest, DecideComesFirstAndTheBackActionTakesOption1) {
    std::vector<std::string> events;
    screen->onDecide = [&](std::int32_t index) { events.push_back("decide " + std::to_string(index)); };
    screen->onBack = [&] { events.push_back("back"); };
    cursor->SetIndex(3);
    const auto press = [&](std::vector<eng::KeyCode> keys, bool cancelEnabled) {
        Frames(1);
        for (eng::KeyCode key : keys)
            script->Tap(key, Next());
        Frames(1);
        screen->HandleInput(cursor, 8, 2, true, true, true, true, cancelEnabled, true);
    };
    press({eng::KeyCode::Return, eng::KeyCode::Backspace}, true);
    // Cancel is enabled but has no callback: nothing, and the back action is not reached.
    press({eng::KeyCode::Backspace}, true);
    // Option1, and Cancel while it is disabled, run the back action.
    press({eng::KeyCode::Tab}, true);
    press({eng::KeyCode::Backspace}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"decide 3", "back", "back"}));
}

// A screen over the owned variant that only counts its state entries.
class OwnedScreen final : public game::EquipScreenControllerAltOwned {
public:
    int firstStateEntries = 0;

protected:
    void FillRow(const EquipEntry&, eng::GameObject*) override {}
    void SetItem(std::int32_t, std::int32_t) override {}
    void OnEnterState0() override { ++firstStateEntries; }
};

TEST_F(EquipAltKeysTest, OnlyScreenArgsNameTheMemberInBothOwnerVariants) {
    eng::GameObject* go = eng::GameObject::CreateUI("Owned");
    auto* owned = go->AddComponent<OwnedScreen>();
    owned->set_enabled(false);
    owned->Initialize(go);
    EXPECT_EQ(owned->owner(), go);
    EXPECT_EQ(owned->firstStateEntries, 1);
    EXPECT_EQ(owned->requestedState, 0);

    const auto apply = [&](const std::any& argument) {
        screen->ApplyArgs(argument);
        owned->ApplyArgs(argument);
    };
    apply(game::ScreenArgs{nullptr, 2, false});
    EXPECT_EQ(screen->memberIndex, 2);
    EXPECT_EQ(owned->memberIndex, 2);
    // Another argument type, or none, leaves the member as it was.
    apply(std::any(3));
    apply(std::any());
    EXPECT_EQ(screen->memberIndex, 2);
    EXPECT_EQ(owned->memberIndex, 2);
}

}  // namespace
