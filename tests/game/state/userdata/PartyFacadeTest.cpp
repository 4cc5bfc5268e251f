/*
 * Tests edits to the party's slots, read back as pairs of slot value and character id. The store
 * keeps the active slots and, apart from them, a stored list for each formation id. The tests edit
 * through the facade and then compare both sides in the store, since some calls copy an active
 * edit into the active formation's list and others do not. The last test covers a second facade
 * that writes into the settings.
 */
#include "game/state/userdata/PartyFacade.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecordFacade.h"
#include "support/EngineTest.h"

namespace {

using game::PartyFacade;
using game::UserDataManager;
// (slot value, character id) per slot.
using FacadeSlots = std::vector<std::pair<std::int32_t, std::int32_t>>;

class PartyFacadeTest : public EngineTest {
protected:
    // The store is a singleton, so it is emptied before each test, which leaves four slots of {1,
    // 0}.
    PartyFacadeTest() { store().Clear(); }
    static UserDataManager& store() { return UserDataManager::Instance(); }
    static PartyFacade& party() { return PartyFacade::Instance(); }

    // Turns the entry objects into plain pairs, so that comparisons go by value and not by
    // pointer.
    static FacadeSlots SlotsOf(const UserDataManager::EntryList& entries) {
        FacadeSlots slots;
        for (const auto& entry : entries)
            slots.emplace_back(entry->GetPlacement(), entry->GetCharacterId());
        return slots;
    }
    static FacadeSlots Active() { return SlotsOf(store().GetPartyEntries()); }
    static FacadeSlots Stored(std::int32_t id) { return SlotsOf(store().GetPartyEntriesOf(id)); }
};

TEST_F(PartyFacadeTest, AResetGivesEveryFormationThePartySlotCountOfEmptySlots) {
    // Formation 0 is active here and receives a copy of this edit. Switching to 2 afterwards means
    // Reset has to empty a formation that is no longer active.
    party().SetActiveEntry(0, 5, 2);
    store().SetActiveFormationId(2);
    party().Reset();
    const FacadeSlots empty(4, {1, 0});
    EXPECT_EQ(Active(), empty);
    for (std::int32_t id : PartyFacade::kFormationIds)
        EXPECT_EQ(Stored(id), empty) << id;
    EXPECT_EQ(store().GetActiveFormationId(), 0);
}

TEST_F(PartyFacadeTest, ActiveEditsAreMirroredIntoTheActiveFormation) {
    store().SetActiveFormationId(1);
    // The arguments are slot, character id, slot value, while the pairs hold the slot value first:
    // (0, 7, 2) reads back as {2, 7}.
    party().SetActiveEntry(0, 7, 2);
    party().SetActiveEntry(1, 7, 1);
    EXPECT_EQ(Active(), (FacadeSlots{{2, 7}, {1, 7}, {1, 0}, {1, 0}}))
        << "the other slot holding 7 is left as it is";
    EXPECT_EQ(Stored(1), Active());
    EXPECT_EQ(Stored(0), FacadeSlots(4, {1, 0}));

    party().ClearActiveEntry(0);
    EXPECT_EQ(Active()[0], (std::pair{2, 0})) << "the slot value stays";
    EXPECT_EQ(Stored(1), Active());

    // Cleared so that the count covers just the three calls below. Slots 4, -1 and 9 do not exist:
    // each call logs one error, changes nothing and does not throw.
    console().Clear();
    party().SetActiveEntry(4, 3, 1);
    party().SetActiveEntry(-1, 3, 1);
    party().ClearActiveEntry(9);
    EXPECT_EQ(console().Count(eng::LogType::Error, "PartyFacade"), 3u);
    EXPECT_EQ(Stored(1), Active());
    EXPECT_EQ(Active().size(), 4u);
}

TEST_F(PartyFacadeTest, StoredEditsReachTheActiveSlotsOnlyForTheActiveFormation) {
    // The active formation is 0, so an edit to formation 2 stays in its stored list.
    party().SetFormationEntry(2, 1, 8, 2);
    EXPECT_EQ(Stored(2)[1], (std::pair{2, 8}));
    EXPECT_EQ(Active(), FacadeSlots(4, {1, 0}));

    party().SetFormationEntry(0, 3, 9, 1);
    EXPECT_EQ(Active()[3], (std::pair{1, 9}));
    party().ClearFormationEntry(0, 3);
    EXPECT_EQ(Active()[3], (std::pair{1, 0}));

    party().LoadFormation(2);
    EXPECT_EQ(Active(), Stored(2));
    EXPECT_EQ(store().GetActiveFormationId(), 0) << "loading does not switch the active id";
    // An unknown formation id throws, unlike a bad slot, which is only logged.
    EXPECT_THROW(party().LoadFormation(5), eng::KeyNotFoundException);
}

TEST_F(PartyFacadeTest, SlotValuesToggleAndSwapsExchangeCharacters) {
    // 1 becomes 2, while 2, 0 and 7 all become 1.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {0, 1}, {7, 1}}) {
        party().SetSlotValue(0, before);
        party().ToggleSlotValue(0);
        EXPECT_EQ(Active()[0].first, after) << before;
    }
    party().ToggleSlotValue(6);

    party().Reset();
    party().SetActiveEntry(0, 1, 1);
    party().SetActiveEntry(2, 3, 2);
    const FacadeSlots mirrored = Stored(0);
    // Character 3 stands in slot 2, so slots 2 and 0 exchange the ids 3 and 1. The slot values 2
    // and 1 stay where they are.
    party().SwapCharacters(3, 42);
    EXPECT_EQ(Active(), (FacadeSlots{{1, 3}, {1, 0}, {2, 1}, {1, 0}}))
        << "42 stands in no slot: it swaps with slot 0";
    EXPECT_EQ(Stored(0), mirrored) << "not mirrored";
    party().SetSlotValueOfCharacter(1, 2);
    EXPECT_EQ(Active()[2].first, 2);
    EXPECT_EQ(Stored(0), mirrored);

    // With false only the ids move. With true, below, the slot values go along, so {1, 1} and {2,
    // 3} trade places whole, and the result is mirrored.
    party().SwapEntries(0, 2, false);
    EXPECT_EQ(Active(), (FacadeSlots{{1, 1}, {1, 0}, {2, 3}, {1, 0}}));
    party().SwapEntries(0, 2, true);
    EXPECT_EQ(Active(), (FacadeSlots{{2, 3}, {1, 0}, {1, 1}, {1, 0}}));
    EXPECT_EQ(Stored(0), Active());
    party().SwapEntries(0, 4, true);
    EXPECT_EQ(Active(), Stored(0));
}

TEST_F(PartyFacadeTest, TheUserRecordFacadeWritesOneSettingsValueEach) {
    game::UserRecordFacade& facade = game::UserRecordFacade::Instance();
    // 10, 13 and 14 select VolumeB, FlagA and FlagB. 12 is known to neither call and is ignored.
    facade.SetLevel(10, 7.5f);
    facade.SetLevel(12, 1.0f);
    facade.SetToggle(13, 1);
    facade.SetToggle(14, 0);
    facade.SetToggle(12, 1);
    facade.SetSwitchA(5);
    facade.SetSettingG(1);
    facade.SetKeyTable({{1, 331}});
    const game::UserSettingsBlock& data = store().GetSettings()->GetData();
    game::UserSettingsBlock expected;
    expected.VolumeB = 7.5f;
    expected.FlagA = true;
    expected.FlagB = false;
    expected.SwitchA = true;
    expected.OptionG = 1;
    expected.PadBindings.dictionary = {{1, 331}};
    // Comparing whole blocks also shows that the other settings kept their defaults.
    EXPECT_TRUE(data == expected);
}

}  // namespace
