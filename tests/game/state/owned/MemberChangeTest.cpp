/*
 * Compares a before and an after copy of one sample character through MemberChange::Init and
 * checks the flags, lists and gains that come out. The fixture alters a curve table in a copy of
 * the sample data, loads it, creates the character through the shared UserDataManager and keeps a
 * plain pointer to it. Change makes both copies and hands them to the case's edit, so the sample
 * character stays the same from case to case. The last test stands apart and checks the division
 * in BattleRewardResult.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/ProgressEntry.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/MemberChange.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::MemberChange;
using game::OwnedCharacter;
using game::ParameterKind;

// Makes value_ the number that marks a pair entry as empty once it is set in hub slot MenuHookH.
// One test does that with 5 to show that 0 then counts as an ordinary value.
class EmptyAt final : public game::CharacterListProvider {
public:
    explicit EmptyAt(std::int32_t value) : value_(value) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t EmptyPairValue() const override { return value_; }

private:
    std::int32_t value_;
};

// A sample character over a copy of the sample data whose main curve reaches level 2 at 1 (so that a flag
// going from 0 to 1 resolves higher); the job curve of progress 1 reaches level 2 at 10.
class MemberChangeTest : public CopiedDataTest {
protected:
    // Order matters: the table is rewritten before LoadAll reads it, and the character is created
    // only after the load, because it is built from the loaded CharacterRecord 1.
    void SetUp() override {
        const auto path = copy.root() / "master" / "table22.csv";
        std::string table = master_test::ReadFile(path);
        // The newline at each end ties the match to one whole row; without the first, a row such
        // as 12,1,1,2,10 would match as well.
        const std::string row = "\n2,1,1,2,10\n";
        ASSERT_NE(table.find(row), std::string::npos);
        table.replace(table.find(row), row.size(), "\n2,1,1,2,1\n");
        WriteTable("table22", table);
        ASSERT_TRUE(LoadAll());
        // The manager is a singleton, so it is emptied first; that way front() below is the
        // character just created and not one left by an earlier test.
        game::UserDataManager::Instance().Clear();
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(1), "Ada");
        ASSERT_FALSE(game::UserDataManager::Instance().Characters().empty());
        source = game::UserDataManager::Instance().Characters().front().get();
        ASSERT_NE(source->GetActiveProgressEntry(), nullptr);
        ASSERT_NE(source->GetParameters(), nullptr);
        // Three learn entries of known values (resolving to 1, 2 and 2), so that every place-by-place test
        // has something to compare; the job counter at the start of its curve.
        source->Pairs().clear();
        for (std::int32_t value : {0, 5, 10})
            source->Pairs().push_back(Entry(101 + static_cast<std::int32_t>(source->Pairs().size()), value));
        source->GetActiveProgressEntry()->SetCounterB(0);
        source->SetBonus(0);
    }
    static std::shared_ptr<game::IdPairRecord> Entry(std::int32_t firstId, std::int32_t value) {
        return game::IdPairRecord::FromData({firstId, firstId + 1000, value});
    }
    // The hub outlives the fixture, so a provider left in the slot would change what counts as
    // empty in later tests.
    void TearDown() override { game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH, nullptr); }

    // Before: a copy of the sample character; after: a copy of that, changed by the case.
    MemberChange Change(const std::function<void(OwnedCharacter&)>& edit,
                        const std::function<void(OwnedCharacter&)>& editBefore = nullptr) {
        auto before = std::make_shared<OwnedCharacter>(*source);
        if (editBefore)
            editBefore(*before);
        // Taken after editBefore has run, so whatever that changes is the same on both sides and
        // is no difference.
        auto after = std::make_shared<OwnedCharacter>(*before);
        edit(*after);
        MemberChange change;
        change.Init(before, after);
        return change;
    }
    OwnedCharacter* source = nullptr;
};

// The flags a case expects set.
enum Flag : unsigned {
    // One bit each, so a case can join several with |. The table below expects kAny only beside
    // kBonus or kCounterA; pair, flag and level changes leave anyChange false.
    kAny = 1u << 0,
    kBonus = 1u << 1,
    kCounterA = 1u << 2,
    kPairValue = 1u << 3,
    kFlag = 1u << 4,
    kLevel = 1u << 5,
    kEmptied = 1u << 6,
};

TEST_F(MemberChangeTest, EachChangeSetsItsFlagsAndLists) {
    struct Case {
        const char* name;
        std::function<void(OwnedCharacter&)> edit;
        unsigned flags;
        std::vector<std::int32_t> raisedKinds;
        std::size_t newPairs;
        std::vector<std::int32_t> newIds;
        std::int32_t counterBGain;
    };
    const auto bonus = [](ParameterKind kind) {
        return [kind](OwnedCharacter& c) {
            c.GetParameters()->SetPermanentBonus(kind, c.GetParameters()->GetPermanentBonus(kind) + 3);
        };
    };
    const std::vector<Case> cases{
        {"identical", [](OwnedCharacter&) {}, 0, {}, 0, {}, 0},
        {"a compared bonus (kind 4)", bonus(ParameterKind::Strength), kAny | kBonus, {}, 0, {}, 0},
        {"the last compared bonus (kind 21)", bonus(ParameterKind::StrikePower), kAny | kBonus, {}, 0, {}, 0},
        {"a bonus not compared (kind 23)", bonus(ParameterKind::Kind23), 0, {}, 0, {}, 0},
        {"counter A",
         [](OwnedCharacter& c) {
             c.GetActiveProgressEntry()->SetCounterA(c.GetActiveProgressEntry()->GetCounterA() + 1);
         },
         kAny | kCounterA,
         {},
         0,
         {},
         0},
        {"counter B within its level",
         [](OwnedCharacter& c) {
             // From 0 to 1 the counter is short of the 10 that level 2 needs: the gain is 1, yet
             // no level is raised. The next case adds 10 and lands exactly on the threshold, which
             // is already level 2.
             c.GetActiveProgressEntry()->SetCounterB(c.GetActiveProgressEntry()->GetCounterB() + 1);
         },
         0,
         {},
         0,
         {},
         1},
        {"counter B to the next level",
         [](OwnedCharacter& c) {
             c.GetActiveProgressEntry()->SetCounterB(c.GetActiveProgressEntry()->GetCounterB() + 10);
         },
         kLevel,
         {},
         0,
         {},
         10},
        {"an entry's value to the next level",
         [](OwnedCharacter& c) { c.Pairs()[1]->SetValue(44); },
         kPairValue,
         {},
         0,
         {},
         0},
        {"an entry emptied", [](OwnedCharacter& c) { c.Pairs()[2]->SetValue(0); }, kEmptied, {}, 1, {}, 0},
        {"an entry gained", [](OwnedCharacter& c) { c.Pairs().push_back(Entry(200, 1)); }, 0, {}, 1, {}, 0},
        {"ids gained",
         [](OwnedCharacter& c) {
             c.IdListC() = {4, 7};
         },
         0,
         {},
         0,
         {4, 7},
         0},
        {"flags set, 8 and 9 among them",
         [](OwnedCharacter& c) {
             // Raised in the order 9, 3, 8, 12 but expected back as 3 and 12: the kinds come out
             // ascending, and 8 and 9 are not listed.
             for (std::int32_t kind : {9, 3, 8, 12})
                 c.Flags()[kind] = true;
         },
         kFlag,
         {3, 12},
         0,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MemberChange change = Change(c.edit);
        const auto expected = [&c](Flag flag) { return (c.flags & flag) != 0; };
        EXPECT_EQ(change.anyChange, expected(kAny));
        EXPECT_EQ(change.bonusChanged, expected(kBonus));
        EXPECT_EQ(change.counterAChanged, expected(kCounterA));
        EXPECT_EQ(change.pairValueRaised, expected(kPairValue));
        EXPECT_EQ(change.flagRaised, expected(kFlag));
        EXPECT_EQ(change.HasRaisedFlags(), expected(kFlag));
        EXPECT_EQ(change.levelValueRaised, expected(kLevel));
        EXPECT_EQ(change.IsLevelValueRaised(), expected(kLevel));
        EXPECT_EQ(change.pairEmptied, expected(kEmptied));
        EXPECT_EQ(change.raisedKinds, c.raisedKinds);
        EXPECT_EQ(change.newPairs.size(), c.newPairs);
        EXPECT_EQ(change.newIds, c.newIds);
        EXPECT_EQ(change.GetCounterBGain(), c.counterBGain);
        // Zero in each case, because this gain follows SetBonus, while the bonus cases above raise
        // permanent bonuses of the status instead.
        EXPECT_EQ(change.GetCappedValueGain(), 0);
    }
}

TEST_F(MemberChangeTest, NewEntriesComeFirstThenTheEmptiedOnesAsTheyWere) {
    // Entry 1 goes from 5 to the empty value 0, entry 2 from 10 to 11, and a fourth entry with
    // first id 200 is added.
    const MemberChange change = Change([](OwnedCharacter& c) {
        c.Pairs()[1]->SetValue(0);
        c.Pairs()[2]->SetValue(11);
        c.Pairs().push_back(Entry(200, 3));
    });
    ASSERT_EQ(change.newPairs.size(), 2u) << "a value that changed is no new entry";
    EXPECT_EQ(change.newPairs[0], change.after->Pairs()[3]);
    // The emptied entry is the very object of the before side, so it still shows 5, while the
    // after side's entry reads 0.
    EXPECT_EQ(change.newPairs[1], change.before->Pairs()[1]);
    EXPECT_EQ(change.newPairs[1]->GetValue(), 5);
    EXPECT_TRUE(change.pairEmptied);
}

TEST_F(MemberChangeTest, AnEntryIsEmptyAtTheHooksValue) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH, std::make_shared<EmptyAt>(5));
    const MemberChange change = Change([](OwnedCharacter& c) { c.Pairs()[0]->SetValue(5); });
    EXPECT_TRUE(change.pairEmptied) << "0 is a value once the empty value is 5";
    ASSERT_EQ(change.newPairs.size(), 1u);
    EXPECT_EQ(change.newPairs[0], change.before->Pairs()[0]);
    EXPECT_FALSE(Change([](OwnedCharacter& c) { c.Pairs()[1]->SetValue(0); }).pairEmptied)
        << "entry 1 held the empty value before";
}

TEST_F(MemberChangeTest, TheCappedValueGainFollowsTheBonus) {
    const MemberChange change = Change([](OwnedCharacter& c) { c.SetBonus(1); });
    EXPECT_EQ(change.GetCappedValueGain(), 1);
    MemberChange none;
    // Without a before character there is nothing to compare, so the gains read 0 and newPairs
    // stays empty instead of the call failing.
    none.Init(nullptr, change.after);
    EXPECT_EQ(none.GetCappedValueGain(), 0);
    EXPECT_EQ(none.GetCounterBGain(), 0);
    EXPECT_FALSE(none.IsLevelValueRaised());
    EXPECT_TRUE(none.newPairs.empty());
}

TEST_F(MemberChangeTest, BadCharactersAreErrorsNamingThem) {
    const std::int32_t id = source->GetId();
    // Returns the exception's text, or an empty string if run did not throw; the searches below
    // then fail, so a missing exception is caught too.
    const auto message = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The after side points to progress id 987, for which it has no entry; the message has to name
    // both the character and that id.
    const std::string noEntry = message([&] { Change([](OwnedCharacter& c) { c.SetProgressId(987); }); });
    EXPECT_NE(noEntry.find("character " + std::to_string(id)), std::string::npos) << noEntry;
    EXPECT_NE(noEntry.find("987"), std::string::npos) << noEntry;
    // Entries are compared place by place, so an after list shorter than the before list is an
    // error and not a loss to report.
    EXPECT_THROW(Change([](OwnedCharacter& c) { c.Pairs().pop_back(); }), eng::ArgumentException);
}

TEST(BattleRewardResultTest, TheShareIsTheTotalOverTheEligibleMembers) {
    struct Case {
        std::int32_t total, count, share;
    };
    // The division drops the fraction: 90 / 4 gives 22, not 22.5. With no eligible member the
    // share is 0 instead of a division by zero.
    for (const Case& c : std::vector<Case>{{90, 4, 22}, {90, 0, 0}, {0, 3, 0}, {7, 7, 1}}) {
        game::BattleRewardResult result;
        result.total = c.total;
        result.eligibleCount = c.count;
        EXPECT_EQ(result.GetShare(), c.share) << c.total << " / " << c.count;
    }
}

}  // namespace
