#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/event/commands/CommandProgramSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"

namespace membership_test {
namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;

class PartyStashTest : public CommandProgramTest {
protected:
    static std::int32_t MapInt(std::int32_t index) {
        return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, index);
    }
    // (character number, row) of each active place; (0, row) for a free one.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Places() {
        std::vector<std::pair<std::int32_t, std::int32_t>> places;
        for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
            const OwnedCharacter* character = game::CharacterLookup::Find(entry->GetCharacterId());
            places.emplace_back(character == nullptr ? 0 : character->GetCharacterId(),
                                entry->GetPlacement());
        }
        return places;
    }
};

TEST_F(PartyStashTest, TheStashEmptiesThePartyAndTheRestorePutsItBack) {
    for (const auto& [number, row] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {2, 2}, {3, 2}}) {
        EventCommands::EnsureCharacterOwned(number);
        CharacterScriptHelper::JoinParty(number, static_cast<std::int32_t>(number - 1), row);
    }
    game::FieldLocationState::Instance().SetLeaderSlot(1);
    const auto before = Places();

    EventCommands::StashParty();
    EXPECT_EQ((std::vector<std::int32_t>{MapInt(0), MapInt(1), MapInt(2), MapInt(3)}),
              (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(MapInt(4), 2) << "place 2's row";
    EXPECT_EQ(MapInt(5), 1) << "the leader slot";
    for (const auto& [number, row] : Places())
        EXPECT_EQ(number, 0);

    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 2, -1001);
    game::FieldLocationState::Instance().SetLeaderSlot(0);
    game::PartyFacade::Instance().SetSlotValue(2, 1);  // the solo fight changed place 2's row
    RunToEnd({"RestoreStashedParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, 1);
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), 0) << "the stash mark is cleared";

    // A stashed number no one owns leaves its place free, with a warning naming it; the others come back.
    EventCommands::StashParty();
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 1, 9);
    RunToEnd({"RestoreStashedParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Places()[0].first, 1);
    EXPECT_EQ(Places()[1].first, 0);
    EXPECT_EQ(Places()[2].first, 3);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no owned character has the number 9"), 1u);
}

TEST_F(PartyStashTest, AVariableWaitEndsOnceItsMillisecondsHavePassed) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 7, 0);
    Start({"WaitVariableMilliseconds"});
    Frames(1);
    EXPECT_TRUE(manager->IsRunning()) << "the first frame always waits";
    Frames(1);
    EXPECT_FALSE(manager->IsRunning()) << "0 ms end on the second frame";

    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 7, 500);
    Start({"WaitVariableMilliseconds"});
    int frames = 0;
    while (manager->IsRunning() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 20) << "half a second of fixed steps";
    EXPECT_LT(frames, 200);
}

}  // namespace
}  // namespace membership_test
