/*
 * Checks who may use an item, what using it does and when a copy is consumed, for restoring items
 * and for items that teach an ability. The fixture adds rows to a copy of the sample tables, loads
 * them, empties the shared user data and creates three characters from one record. A recording
 * handler stands in for the battle's: it is plugged in through the item-use seam and writes the
 * name of each character it restores to the fixture's log. Tests hurt characters or fill the
 * formation first, call PartyRules, then compare counts, hit points, log and callback answers. The
 * user data and the hook hub are process-wide, so set-up and tear-down have to reset what a test
 * leaves there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/PartyValueProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::OwnedCharacter;
using game::PartyRules;
using game::UserDataManager;

// A restoring effect as the battle's handler would apply it: parameter A hit points, no change at the top.
class RestoringHandler : public game::ItemEffectHandler {
public:
    RestoringHandler(std::int32_t amount, std::vector<std::string>* log) : amount_(amount), log_(log) {}
    // Only looks: it remembers the target and decides the outcome. Hit points and log change in
    // Finish, so a caller can learn the outcome without using anything.
    void Prepare(OwnedCharacter& character, const game::OwnedItem&) override {
        target_ = &character;
        const auto* status = character.GetParameters();
        // One point below the maximum is enough for outcome 0; at the maximum the answer is
        // kNoChange.
        outcome_ = status->GetCurrentHp() < status->GetMaxHp() ? 0 : kNoChange;
    }
    void Finish() override {
        // Needs a preceding Prepare, since target_ is null until then.
        auto* status = target_->GetParameters();
        // The cap keeps a restore from passing the maximum: with 30 points missing and an amount
        // of 50, the character gains 30.
        status->SetCurrentHp(std::min(status->GetMaxHp(), status->GetCurrentHp() + amount_));
        log_->push_back(target_->GetName());
    }
    std::int32_t GetOutcome() const override { return outcome_; }

private:
    std::int32_t amount_;
    // Not owned; it points at the fixture's list, which has to outlive the handler.
    std::vector<std::string>* log_;
    OwnedCharacter* target_ = nullptr;
    std::int32_t outcome_ = kNoChange;
};

// The sample with an item whose effect set is missing (content 90, item 90, set 99) and three learning
// items: 91 teaches ability 9 to every member and is consumed (column 7 is 100), 92 teaches it to character
// record 1 and is kept, 93 is for character record 5, which nobody in the party has.
// A variant's usability rule: the one pair (item, character) it was given may be used.
class OnePairUsable final : public game::PartyValueProvider {
public:
    OnePairUsable(std::int32_t item, std::int32_t character) : item_(item), character_(character) {}
    std::int32_t VariantId() const override { return 0; }
    // Both ids must match, so the same item on another character is refused, and so is another
    // item on the same character.
    bool TestPair(std::int32_t item, std::int32_t character) const override {
        return item == item_ && character == character_;
    }

private:
    std::int32_t item_;
    std::int32_t character_;
};

// ids and the store's character list run in the same order, so ids[i] belongs to Character(i).
class PartyItemUseTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The last two fields are the kind and the id of the detail record, so content 91 is of
        // kind 1 and leads to item 91. The rows have to be in place before LoadAll reads the
        // tables.
        Append("content",
               "90,item.broken,,,0,1,90\n91,item.learn,,,0,1,91\n92,item.learn,,,0,1,92\n"
               "93,item.learn,,,0,1,93\n");
        // The fields holding 99, 47, 48 and 49 name the effect sets. No set 99 is added below,
        // which is what makes item 90 the broken one.
        Append("item",
               "90,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,99,0,10,0,0\n"
               "91,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,47,0,10,0,0\n"
               "92,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,48,0,10,0,0\n"
               "93,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,49,0,10,0,0\n");
        Append("effect_kind", "47,0,0\n");
        // After the set's id and its type 47 come the character record it is for and the ability.
        // Set 47 has 0 there, meaning every member, set 48 has record 1 and set 49 has record 5;
        // each teaches ability 9.
        Append("effect_set",
               "47,47,0,9,0,0,0,0,0,0,0,0,0\n48,47,1,9,0,0,0,0,0,0,0,0,0\n"
               "49,47,5,9,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        // Without this, characters and items of an earlier test would still be in the store and
        // Character(0) need not be Ada.
        UserDataManager::Instance().Clear();
        for (const char* name : {"Ada", "Brann", "Cela"})
            ids.push_back(Create(name).GetId());
    }
    // The hub outlives the fixture, so a provider left in the slot would answer in later tests.
    void TearDown() override { game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookF, nullptr); }
    // Relies on creation appending the new character at the end of the store's list. Every
    // character comes from record 1, so an item meant for record 1 fits each of them.
    OwnedCharacter& Create(const std::string& name) {
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(1), name);
        return *UserDataManager::Instance().Characters().back();
    }
    OwnedCharacter& Character(std::size_t i) { return *UserDataManager::Instance().Characters()[i]; }
    static std::int32_t Hp(OwnedCharacter& c) { return c.GetParameters()->GetCurrentHp(); }
    // Sets hit points relative to the maximum, so the tests need not know the sample's figures:
    // below = 80 leaves 80 points missing.
    static void Hurt(OwnedCharacter& c, std::int32_t below) {
        c.GetParameters()->SetCurrentHp(c.GetParameters()->GetMaxHp() - below);
    }
    void InstallHandlers() {
        // Only the kind and the first parameter matter here. The lambda keeps the fixture's
        // address because the handlers write to its log.
        game::ItemUseSeams::Current().createHandler = [this](std::int32_t kind, std::int32_t a, std::int32_t,
                                                             std::int32_t, std::int32_t) {
            // Kinds other than 1 get no handler. The empty pointer is spelled with the base type
            // so that both branches convert to one return type.
            return kind == 1 ? std::make_unique<RestoringHandler>(a, &applied)
                             : std::unique_ptr<game::ItemEffectHandler>();
        };
    }
    // Gives 0 both for a missing entry and for an entry with no copies; Owned tells the two apart.
    static std::int32_t Count(std::int32_t itemId) {
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            if (item->GetId() == itemId)
                return item->GetCount();
        return 0;
    }
    // The returned pointer shares ownership, so the entry stays valid through a call such as
    // IsUsableInField(Owned(1).get()).
    static std::shared_ptr<game::OwnedItem> Owned(std::int32_t itemId) {
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            if (item->GetId() == itemId)
                return item;
        return nullptr;
    }

    std::vector<std::int32_t> ids;
    std::vector<std::string> applied;
};

TEST_F(PartyItemUseTest, ARestoringItemIsUsableOnlyOnAMemberBelowFullHitPoints) {
    PartyRules::AddItemById(1, 2);
    // Has to run before InstallHandlers: it covers the case in which no handler can be made.
    EXPECT_FALSE(PartyRules::IsUsableOn(1, ids[0])) << "without the battle's handlers nothing would change";
    InstallHandlers();
    // Everyone is at full hit points here, so the field question for a restoring item does not
    // depend on whether somebody needs it.
    EXPECT_TRUE(PartyRules::IsUsableInField(Owned(1).get()));
    EXPECT_FALSE(PartyRules::IsUsableOn(1, ids[0])) << "full hit points";
    Hurt(Character(0), 1);
    EXPECT_TRUE(PartyRules::IsUsableOn(1, ids[0])) << "one point below";
    EXPECT_FALSE(PartyRules::IsUsableOn(1, 999)) << "no such character";
    EXPECT_EQ(Count(1), 2) << "asking uses nothing";
    EXPECT_TRUE(applied.empty());
}

TEST_F(PartyItemUseTest, UsingOnThreeMembersAppliesInOrderConsumesOneAndTheFinalCopyLeaves) {
    InstallHandlers();
    PartyRules::AddItemById(1, 2);
    // 80 missing points are more than the 50 the item restores, so the cap stays out of play and
    // the gain below is exactly 50.
    for (std::size_t i = 0; i < 3; ++i)
        Hurt(Character(i), 80);
    const std::int32_t before = Hp(Character(0));
    // Three targets cost one copy, so the count goes from 2 to 1.
    EXPECT_TRUE(PartyRules::UseItem(1, ids));
    EXPECT_EQ(applied, (std::vector<std::string>{"Ada", "Brann", "Cela"}));
    EXPECT_EQ(Hp(Character(0)), before + 50);
    EXPECT_EQ(Count(1), 1) << "exactly one copy";
    // Brann is still 30 points short after the first use (80 - 50), so the second copy has
    // something to restore.
    EXPECT_TRUE(PartyRules::UseItem(1, std::vector<std::int32_t>{ids[1]}));
    EXPECT_EQ(Owned(1), nullptr) << "the final copy leaves the list";
    EXPECT_FALSE(PartyRules::UseItem(1, std::vector<std::int32_t>{ids[1]})) << "nothing left to use";

    PartyRules::AddItemById(1, 1);
    // The console keeps earlier entries, so the check below compares with this count and not with
    // 0.
    const std::size_t errors = console().Count(eng::LogType::Error);
    // The first target is valid and still hurt; the unknown 999 alone makes the whole call fail.
    EXPECT_FALSE(PartyRules::UseItem(1, std::vector<std::int32_t>{ids[0], 999}));
    EXPECT_EQ(console().Count(eng::LogType::Error), errors + 1);
    EXPECT_EQ(Count(1), 1) << "a target that is no character: nothing used";
}

TEST_F(PartyItemUseTest, AnItemWhoseEffectSetIsMissingIsNeitherOfferedNorUsedNorConsumed) {
    InstallHandlers();
    PartyRules::AddItemById(90, 1);
    // The missing points rule out full health as the reason for the refusals below.
    Hurt(Character(0), 10);
    EXPECT_FALSE(PartyRules::IsUsableInField(Owned(90).get()));
    EXPECT_FALSE(PartyRules::IsUsableOn(90, ids[0]));
    EXPECT_FALSE(PartyRules::UseItem(90, std::vector<std::int32_t>{ids[0]}));
    // Starts as true, so it can only become false if the callback is really called with false.
    bool heard = true;
    PartyRules::UseLearnItem(90, [&](bool used) { heard = used; });
    EXPECT_FALSE(heard);
    EXPECT_EQ(Count(90), 1);
    EXPECT_TRUE(applied.empty());
}

TEST_F(PartyItemUseTest, LearningItemsTeachTheirAbilityAndAreConsumedOnlyWhenMarked) {
    game::UserDataManager& user = UserDataManager::Instance();
    // The formation is rebuilt to hold exactly the three characters, so who counts as a member is
    // known.
    user.Formation().clear();
    for (const std::int32_t id : ids) {
        auto entry = std::make_shared<game::FormationEntry>();
        entry->SetCharacterId(id);
        user.Formation().push_back(entry);
    }
    for (const std::int32_t item : {91, 92, 93})
        PartyRules::AddItemById(item, 1);
    EXPECT_TRUE(PartyRules::IsUsableInField(Owned(91).get())) << "every member may learn it";
    EXPECT_TRUE(PartyRules::IsUsableInField(Owned(92).get()));
    EXPECT_FALSE(PartyRules::IsUsableInField(Owned(93).get())) << "no member of character record 5";

    std::vector<bool> heard;
    // All three characters come from record 1, yet only the first of them learns. That is why the
    // item stops being usable below although two others do not know the ability.
    PartyRules::UseLearnItem(92, [&](bool used) { heard.push_back(used); });
    EXPECT_EQ(Count(92), 1) << "column 7 is not 100: the copy stays";
    EXPECT_FALSE(PartyRules::IsUsableInField(Owned(92).get())) << "the first learner knows it now";
    const std::size_t errors = console().Count(eng::LogType::Error);
    // Follows the use of 92 on purpose: one member already knows ability 9, so this call meets
    // both a member to pass over and members to teach.
    PartyRules::UseLearnItem(91, [&](bool used) { heard.push_back(used); });
    EXPECT_EQ(Count(91), 0) << "marked 100: consumed";
    EXPECT_EQ(console().Count(eng::LogType::Error), errors) << "a member who knows it is passed over";
    PartyRules::UseLearnItem(93, [&](bool used) { heard.push_back(used); });
    // One answer per call, in call order: 92 and 91 taught somebody, 93 did not.
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Count(93), 1) << "nobody to teach: nothing consumed";
}

TEST_F(PartyItemUseTest, WhetherALearningItemServesOneMemberIsTheUsabilityHooksAnswer) {
    PartyRules::AddItemById(91, 1);
    PartyRules::AddItemById(90, 1);
    EXPECT_FALSE(PartyRules::IsUsableOn(91, ids[0])) << "no provider: no";
    // The provider accepts item 91 for the first character only, so the answers below differ by
    // character while the item stays the same.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookF,
                                             std::make_shared<OnePairUsable>(91, ids[0]));
    EXPECT_TRUE(PartyRules::IsUsableOn(91, ids[0]));
    EXPECT_FALSE(PartyRules::IsUsableOn(91, ids[1])) << "the provider's answer for another member";
    EXPECT_FALSE(PartyRules::IsUsableOn(90, ids[0])) << "an item without its effect set";
}

}  // namespace
