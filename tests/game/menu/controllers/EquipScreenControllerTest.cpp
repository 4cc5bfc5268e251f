#include "game/menu/controllers/EquipScreenController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/controllers/EquipScreenControllerKeys.h"
#include "game/menu/controllers/EquipScreenControllerPlain.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/system/messages/FixedText.h"

namespace {

using game::EquipEntry;
using game::EquipScreenController;
using namespace equipment_test;

// Ids of two items added here whose kinds name an ability (4) and a command (7), both record 1.
constexpr int kAbilityItem = 900;
constexpr int kCommandItem = 901;
constexpr int kNotUsable = EmptyBody;

// The character rules the tests set: the candidates, the usable ones, each item's icon ids and the items
// whose first test holds.
class CandidateRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> CandidateIds(const game::OwnedCharacter*) const override { return candidates; }
    std::vector<std::int32_t> AllowedIds(const game::OwnedCharacter*) const override { return usable; }
    std::vector<std::int32_t> IconIds(std::int32_t) const override { return icons; }
    bool TestId(std::int32_t id) const override { return id == marked; }

    std::vector<std::int32_t> candidates, usable, icons;
    std::int32_t marked = -1;
};

class RosterMode final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool UsesFormationRoster() const override { return true; }
};

// A screen over the plain variant that keeps what it is asked to draw and set.
template <class Base>
class TestScreen final : public Base {
public:
    std::vector<std::pair<std::int32_t, std::int32_t>> itemsSet;

protected:
    void FillRow(const EquipEntry&, eng::GameObject*) override {}
    void SetItem(std::int32_t first, std::int32_t second) override { itemsSet.emplace_back(first, second); }
};

// The equipment tests' party: Ada in formation slot 0, an empty slot 1, Brann in slot 2, both with their
// six slots filled with the empty items and Ada holding sword A in slot 1.
class EquipScreenControllerTest : public EquipmentDataTest {
protected:
    void SetUp() override {
        EquipmentDataTest::SetUp();
        items.clear();
        WriteTable("content",
                   Read("content") +
                       party_test::Line<game::ContentRecord>({{0, kAbilityItem}, {2, 4}, {3, 1}},
                                                             {{0, "ability.key"}, {2, "ability.d"}}) +
                       "\n" +
                       party_test::Line<game::ContentRecord>({{0, kCommandItem}, {2, 7}, {3, 1}},
                                                             {{0, "command.key"}, {2, "command.d"}}) +
                       "\n");
        Load();
        Own(AllOwned(2));
        for (int record : {kAda, kBrann})
            GiveSlots(Member(record), true);
        store().Formation().clear();
        for (std::int32_t id : {1, 0, 2}) {
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            store().Formation().push_back(entry);
        }
        game::CharacterEquipment::EquipById(1, 1, Owned(SwordA), false, true);
        screen = eng::GameObject::CreateUI("Equipment")
                     ->AddComponent<TestScreen<game::EquipScreenControllerPlain>>();
        screen->Initialize(screen->gameObject());
    }

    std::shared_ptr<CandidateRules> InstallCandidates() {
        auto provider = std::make_shared<CandidateRules>();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookC, provider);
        return provider;
    }
    static OwnedCharacter& Stored(std::int32_t id) { return *store().Characters()[id - 1]; }

    TestScreen<game::EquipScreenControllerPlain>* screen = nullptr;
};

TEST_F(EquipScreenControllerTest, WithoutRulesTheCandidatesAreTheRemovalEntryAlone) {
    const std::vector<EquipEntry> entries = EquipScreenController::BuildCandidateEntries(Stored(1));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, 0);
    EXPECT_EQ(entries[0].position, 0);
    EXPECT_EQ(entries[0].text, game::FixedText::Get(game::MessageKeys::ItemRowCaption));
    EXPECT_EQ(screen->CurrentState(), 0);
}

TEST_F(EquipScreenControllerTest, UsableCandidatesCarryTheirRecordAndTheCarriedMarkOthersOnlyTheirId) {
    auto rules = InstallCandidates();
    // Ada wears sword A and the empty body item, but the body item is not usable here.
    rules->candidates = {SwordA, kAbilityItem, kNotUsable, kCommandItem};
    rules->usable = {SwordA, kAbilityItem, kCommandItem};
    const std::vector<EquipEntry> entries = EquipScreenController::BuildCandidateEntries(Stored(1));
    ASSERT_EQ(entries.size(), 5u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].position, static_cast<std::int32_t>(i));
    // A weapon's kind names no detail table: a bare entry, though carried.
    EXPECT_EQ(entries[1].kind, EquipEntry::Kind::Plain);
    EXPECT_EQ(entries[1].id, SwordA);
    EXPECT_EQ(entries[2].kind, EquipEntry::Kind::Kind4);
    ASSERT_NE(entries[2].itemRecord, nullptr);
    EXPECT_NE(entries[2].kind4Detail, nullptr);
    EXPECT_EQ(entries[2].nameKey, "ability.key");
    EXPECT_EQ(entries[2].secondKey, "ability.d");
    EXPECT_FALSE(entries[2].carried);
    EXPECT_EQ(entries[3].kind, EquipEntry::Kind::Plain);
    EXPECT_EQ(entries[3].itemRecord, nullptr);
    EXPECT_FALSE(entries[3].carried);
    EXPECT_EQ(entries[4].kind, EquipEntry::Kind::Kind7);
    EXPECT_NE(entries[4].kind7Detail, nullptr);
    // A kind-7 entry's keys are its command's.
    EXPECT_EQ(entries[4].nameKey, "command.slash");
}

TEST_F(EquipScreenControllerTest, SlotEntriesFollowTheEquipmentTable) {
    const std::vector<EquipEntry> slots = EquipScreenController::BuildSlotEntries(Stored(1));
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0].id, SwordA);
    EXPECT_EQ(slots[1].id, EmptyHand);
    EXPECT_EQ(slots[5].id, EmptyRing);
    EXPECT_EQ(slots[5].position, 5);
}

TEST_F(EquipScreenControllerTest, AChoiceEquipsIntoTheSlotCountedWithoutTheRowsThatAreNoSlot) {
    auto rules = InstallCandidates();
    rules->candidates = rules->usable = {SwordB};
    screen->slotEntries = EquipScreenController::BuildSlotEntries(Stored(1));
    EquipEntry fixed(0, "fixed");
    fixed.notSlot = true;
    screen->slotEntries.insert(screen->slotEntries.begin(), fixed);
    screen->candidateEntries = EquipScreenController::BuildCandidateEntries(Stored(1));

    // Row 2 below the fixed row is the second slot.
    screen->ApplyChoice(1, 2);
    EXPECT_EQ(In(Stored(1), 2), SwordB);
    // The removal entry empties it again.
    screen->ApplyChoice(0, 2);
    EXPECT_EQ(In(Stored(1), 2), EmptyHand);
    EXPECT_THROW(screen->ApplyChoice(2, 1), eng::IndexOutOfRangeException);
    EXPECT_THROW(screen->ApplyChoice(-1, 1), eng::IndexOutOfRangeException);
}

TEST_F(EquipScreenControllerTest, MemberStepsSkipTheEmptySlotAndWrapBothWays) {
    std::vector<std::int32_t> reported;
    screen->onMemberChanged = [&](std::int32_t index) { reported.push_back(index); };
    screen->memberIndex = 2;
    screen->NextMember();
    EXPECT_EQ(screen->memberIndex, 0);
    screen->PreviousMember();
    EXPECT_EQ(screen->memberIndex, 2);
    screen->PreviousMember();
    EXPECT_EQ(screen->memberIndex, 0);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{0, 2, 0}));
    EXPECT_EQ(screen->GetSelectedCharacter()->GetId(), 1);
    // An empty formation slot holds no member.
    screen->memberIndex = 1;
    EXPECT_EQ(screen->GetSelectedCharacter(), nullptr);
    // A position past the formation steps to an occupied slot; an empty formation reads no slot at all.
    screen->memberIndex = 99;
    screen->NextMember();
    EXPECT_EQ(screen->memberIndex, 0);
    store().Formation().clear();
    screen->PreviousMember();
    EXPECT_EQ(screen->memberIndex, 0);
    EXPECT_EQ(screen->GetSelectedCharacter(), nullptr);
}

TEST_F(EquipScreenControllerTest, TheOneFrameRoutinesActAfterTheFrame) {
    int runs = 0;
    screen->StartCoroutine(EquipScreenController::RunNextFrame([&] { ++runs; }));
    screen->StartCoroutine(EquipScreenController::ScrollThenRun(nullptr, 3, [&] { runs += 10; }));
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 11);
    // A marker whose row the list does not show is hidden; without a list too.
    eng::GameObject* marker = eng::GameObject::CreateUI("Marker");
    EquipScreenController::ShowIfRowShown(nullptr, marker, 0);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(EquipScreenControllerTest, TheRosterPlayModeTakesTheMemberFromTheMemberOrder) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookB, std::make_shared<RosterMode>());
    auto* keys =
        eng::GameObject::CreateUI("Keys")->AddComponent<TestScreen<game::EquipScreenControllerKeys>>();
    keys->Initialize(keys->gameObject());
    for (EquipScreenController* controller :
         {static_cast<EquipScreenController*>(screen), static_cast<EquipScreenController*>(keys)}) {
        controller->memberIndex = 1;
        ASSERT_NE(controller->GetSelectedCharacter(), nullptr);
        EXPECT_EQ(controller->GetSelectedCharacter()->GetId(), 2);
    }
}

TEST_F(EquipScreenControllerTest, IconsPastTheHookListAreHiddenAndTheFirstTestShowsTheMarkInstead) {
    auto rules = InstallCandidates();
    eng::GameObject* root = eng::GameObject::CreateUI("Row");
    std::vector<eng::Image*> images;
    for (int i = 0; i < 3; ++i)
        images.push_back(eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>());
    images.insert(images.begin() + 1, nullptr);
    eng::GameObject* mark = eng::GameObject::CreateUI("Mark");
    mark->transform()->SetParent(root->transform(), false);

    // Icon 1 has a record whose sprite is not loaded: its image is left as it was. The images past the
    // hook's list are hidden; the absent one is skipped.
    rules->icons = {1};
    EquipScreenController::SetEntryIconsAndMark(SwordA, images, mark);
    EXPECT_TRUE(images[0]->gameObject()->activeSelf());
    EXPECT_FALSE(images[2]->gameObject()->activeSelf());
    EXPECT_FALSE(images[3]->gameObject()->activeSelf());
    EXPECT_FALSE(mark->activeSelf());

    // An id without a record hides its image too; the first test hides every image and shows the mark.
    rules->icons = {999999};
    EquipScreenController::SetEntryIconsAndMark(SwordB, images, mark);
    EXPECT_FALSE(images[0]->gameObject()->activeSelf());
    images[0]->gameObject()->SetActive(true);
    rules->icons = {1};
    rules->marked = SwordA;
    EquipScreenController::SetEntryIconsAndMark(SwordA, images, mark);
    for (eng::Image* image : images)
        if (image != nullptr)
            EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
