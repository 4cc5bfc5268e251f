/*
 * Exercises the rules that decide whether a character may use a command, and the filter that
 * applies the kind rule to a list. The set-up extends the sample tables with one row per rule,
 * loads them and creates two characters, whose pointers are kept in party. Tests then ask for the
 * first character, varying the targets or adding conditions straight to the character. Plain
 * command 53 serves as the control: it stays usable where a neighbouring rule refuses.
 */
#include "game/state/party/CommandRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandLinkRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CommandRules;
using party_test::Line;

// This and the next constant are ids in the condition table; Hold turns them into records.
constexpr std::int32_t kKnockedOut = 1;
constexpr std::int32_t kPoison = 2;
// Commands added to the sample: 50 sealed by link owner 900 (poison), 51 a partner command of characters 1
// and 2, 52 a single-foe command whose effect needs several targets, 53 a plain command, 54 an effect that
// needs an item link, 55 a command blocked through link row 70, 56 a condition-kind and 57 an effect-rule
// command keyed to poison, 58 an equipment pair with no partners named.
constexpr std::int32_t kSealed = 50;
constexpr std::int32_t kPartner = 51;
constexpr std::int32_t kSeveralTargets = 52;
constexpr std::int32_t kPlain = 53;
constexpr std::int32_t kItemLinked = 54;
constexpr std::int32_t kBlocked = 55;
constexpr std::int32_t kConditionKind = 56;
constexpr std::int32_t kEffectRuleKind = 57;
constexpr std::int32_t kEmptyPair = 58;
constexpr std::int32_t kBlockingLink = 70;

class CommandRulesTest : public PartyDataTest {
protected:
    // The tables must be complete before Load, and the store must be empty before the two
    // characters are created. The party pointers are gathered last, once the list no longer grows.
    void SetUp() override {
        using game::CommandRecord;
        const std::string sample =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "command.csv");
        // Line takes pairs of column and value, with column 0 as the id. Column 8 names the effect
        // in the ability table, column 10 the link owner, and column 11 the kind that decides how
        // columns 12 and 13 are read: as two partners for kind 4, or as poison in column 12 for
        // kind 3 and in column 13 for kind 5.
        WriteTable("command", sample + Line<CommandRecord>({{0, kSealed}, {8, 1}, {10, 900}}) + "\n" +
                                  Line<CommandRecord>({{0, kPartner}, {8, 1}, {11, 4}, {12, 1}, {13, 2}}) +
                                  "\n" + Line<CommandRecord>({{0, kSeveralTargets}, {8, 60}}) + "\n" +
                                  Line<CommandRecord>({{0, kPlain}, {8, 1}}) + "\n" +
                                  Line<CommandRecord>({{0, kItemLinked}, {8, 61}}) + "\n" +
                                  Line<CommandRecord>({{0, kBlocked}, {8, 1}}) + "\n" +
                                  Line<CommandRecord>({{0, kConditionKind}, {11, 3}, {12, kPoison}}) + "\n" +
                                  Line<CommandRecord>({{0, kEffectRuleKind}, {11, 5}, {13, kPoison}}) + "\n" +
                                  Line<CommandRecord>({{0, kEmptyPair}, {8, 1}, {11, 1}}) + "\n");
        // Effects 60 and 61 exist only for commands 52 and 54, which name them in column 8.
        WriteTable("ability",
                   master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "ability.csv") +
                       Line<game::AbilityRecord>({{0, 60}, {18, 12}}) + "\n" +
                       Line<game::AbilityRecord>({{0, 61}, {4, 610}}) + "\n");
        // Ties link owner 900 to poison. Command 50 names that owner and not the condition itself.
        WriteTable("table46",
                   "id,int01,int02,int03\n" +
                       Line<game::RecordGroups::OwnerConditionRecord>({{0, 1}, {1, 900}, {2, kPoison}}) +
                       "\n");
        // The row has its own id, 70, and points to command 55. Blocking works on the row's id.
        WriteTable("command_link",
                   "id,int01,linkKind,targetId\n" +
                       Line<game::CommandLinkRecord>({{0, kBlockingLink}, {2, 7}, {3, kBlocked}}) + "\n");
        Load();
        // The store is a single shared instance, so characters from an earlier test could still be
        // in it and would spoil the count of two.
        game::UserDataManager::Instance().Clear();
        for (std::int32_t id = 1; id <= 2; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Named");
        for (const auto& character : game::UserDataManager::Instance().Characters())
            party.push_back(character.get());
        ASSERT_EQ(party.size(), 2u);
    }
    const game::CommandRecord* Command(std::int32_t id) const { return data->Get<game::CommandRecord>(id); }
    // Appends without looking for an existing copy and without any of the character operations, so
    // a test gets exactly the condition it names.
    void Hold(const game::OwnedCharacter* character, std::int32_t conditionRecord) const {
        character->GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(conditionRecord));
    }
    // The user is the first character in each question. Only the command and its targets vary, and
    // the last argument stays empty.
    bool CanUse(std::int32_t command, const CommandRules::CharacterList& targets) const {
        return CommandRules::CanUseCommand(party[0], Command(command), targets, {});
    }

    // Plain pointers to characters that the store owns; they hold only as long as its list is not
    // cleared.
    CommandRules::CharacterList party;
};

TEST_F(CommandRulesTest, AHeldConditionTheLinkOwnerLinksSealsTheCommand) {
    EXPECT_TRUE(CanUse(kSealed, party));
    EXPECT_TRUE(CanUse(kPlain, party));
    // The path to the refusal runs from command 50 to owner 900, from there to condition 2, which
    // the user now holds.
    Hold(party[0], kPoison);
    EXPECT_FALSE(CanUse(kSealed, party));
    EXPECT_TRUE(CanUse(kPlain, party));
    // A missing user or command is answered with a refusal, even for the command that passes in
    // the checks above.
    EXPECT_FALSE(CommandRules::CanUseCommand(nullptr, Command(kPlain), party, {}));
    EXPECT_FALSE(CommandRules::CanUseCommand(party[0], nullptr, party, {}));
}

TEST_F(CommandRulesTest, APartnerCommandNeedsBothPartnersAmongTheTargetsAndAble) {
    EXPECT_TRUE(CanUse(kPartner, party));
    // The user alone is a partner but not both, so the command is refused although nobody is
    // disabled.
    EXPECT_FALSE(CanUse(kPartner, {party[0]}));
    // Both partners are still among the targets. The condition on the second one is now the only
    // reason to refuse.
    Hold(party[1], kKnockedOut);
    EXPECT_FALSE(CanUse(kPartner, party));
}

TEST_F(CommandRulesTest, AnEffectForSeveralTargetsRefusesASingleTarget) {
    EXPECT_FALSE(CanUse(kSeveralTargets, {party[1]}));
    EXPECT_TRUE(CanUse(kSeveralTargets, party));
    // The same single target passes with a plain command, so the refusal above comes from the
    // effect and not from the target.
    EXPECT_TRUE(CanUse(kPlain, {party[1]}));
}

TEST_F(CommandRulesTest, LinksAndItemRulesRefuseWithoutTheirProviders) {
    // No item rule provider lets an item-linked effect through.
    EXPECT_FALSE(CanUse(kItemLinked, party));
    // A command whose blocking link row is in the user data's blocked ids is refused.
    EXPECT_TRUE(CanUse(kBlocked, party));
    // The list receives the link row's id 70, not the command's 55. The rule has to go through the
    // row to find the command it blocks.
    game::UserDataManager::Instance().ReservedIds().push_back(kBlockingLink);
    EXPECT_FALSE(CanUse(kBlocked, party));
    // An equipment pair naming no commands needs nothing equipped.
    EXPECT_TRUE(CanUse(kEmptyPair, party));
}

TEST_F(CommandRulesTest, TheKindRuleAndTheFilterFollowThePartnerCondition) {
    // Two commands keyed to poison in opposite senses and one without a kind rule, which must pass
    // in both states.
    const std::vector<const game::MasterRecord*> commands{Command(kConditionKind), Command(kEffectRuleKind),
                                                          Command(kPlain)};
    EXPECT_EQ(CommandRules::FilterUsableCommands(party[0], commands),
              (std::vector<const game::MasterRecord*>{Command(kEffectRuleKind), Command(kPlain)}));
    // Holding poison turns the two answers round: kind 3 needs the condition, kind 5 is refused
    // because of it. The filter keeps the order of the commands that pass.
    Hold(party[0], kPoison);
    EXPECT_TRUE(CommandRules::PassesKindRule(party[0], Command(kConditionKind)));
    EXPECT_FALSE(CommandRules::PassesKindRule(party[0], Command(kEffectRuleKind)));
    EXPECT_EQ(CommandRules::FilterUsableCommands(party[0], commands),
              (std::vector<const game::MasterRecord*>{Command(kConditionKind), Command(kPlain)}));
    EXPECT_FALSE(CommandRules::PassesKindRule(party[0], nullptr));
}

}  // namespace
