#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/ProgressEntry.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

using game::OwnedCharacter;

// Job 1 has levels at 0, 10 and 30 points; job 2 a single level; job 3 no rows.
constexpr const char* kLevelTable =
    "id,int01,int02,int03,int04\n"
    "1,1,1,1,0\n"
    "11,101,1,1,0\n"
    "12,101,1,2,10\n"
    "13,101,1,3,30\n"
    "21,101,2,1,0\n";

// A provider that keeps every base rule.
class BaseRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
};

class OwnRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool HasEntryFor(const OwnedCharacter*, std::int32_t jobId) const override { return jobId == 99; }
    bool Allows(const OwnedCharacter*, std::int32_t jobId) const override { return jobId == 99; }
};

class CharacterRulesDefaultsTest : public CopiedDataTest {
protected:
    CharacterRulesDefaultsTest() {
        WriteTable("table22", kLevelTable);
        EXPECT_TRUE(LoadAll());
        EXPECT_TRUE(data->IsLoaded()) << data->LoadError();
    }

    // A character with one progress entry per (job id, points) pair, in order.
    static std::unique_ptr<OwnedCharacter> WithJobs(
        const std::vector<std::pair<std::int32_t, std::int32_t>>& jobs) {
        auto character = std::make_unique<OwnedCharacter>();
        character->SetId(5);
        character->ProgressEntries().push_back(nullptr);  // an empty place is passed over
        for (const auto& [job, points] : jobs) {
            auto entry = std::make_shared<game::ProgressEntry>();
            entry->SetProgressId(job);
            entry->SetCounterA(1);
            entry->SetCounterB(points);
            character->ProgressEntries().push_back(std::move(entry));
        }
        return character;
    }

    game::CharacterRulesHook hook;
};

TEST_F(CharacterRulesDefaultsTest, HasEntryForTellsWhetherTheCharacterHoldsTheJob) {
    const auto character = WithJobs({{1, 0}, {3, 4}});
    const auto check = [&](const char* label) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(hook.HasEntryFor(character.get(), 1));
        EXPECT_TRUE(hook.HasEntryFor(character.get(), 3));
        EXPECT_FALSE(hook.HasEntryFor(character.get(), 2));
        EXPECT_FALSE(hook.HasEntryFor(character.get(), 0));
        EXPECT_FALSE(hook.HasEntryFor(nullptr, 1));
    };
    check("without a provider");
    hook.SetProvider(std::make_shared<BaseRules>());
    check("with a provider that keeps the base rule");

    hook.SetProvider(std::make_shared<OwnRules>());
    EXPECT_FALSE(hook.HasEntryFor(character.get(), 1));
    EXPECT_TRUE(hook.HasEntryFor(nullptr, 99));
}

TEST_F(CharacterRulesDefaultsTest, AllowsAsksTheJobCurveOnlyThroughAProvider) {
    // Job 1 mastered (at its top threshold), job 2 at its only level, job 3 without curve rows; the second
    // entry of job 1 is never read.
    const auto mastered = WithJobs({{1, 30}, {2, 0}, {3, 7}, {1, 0}});
    const auto learning = WithJobs({{1, 29}});

    // Without a provider the answer is false, whatever the character holds.
    EXPECT_FALSE(hook.Allows(mastered.get(), 1));
    EXPECT_FALSE(hook.Allows(mastered.get(), 4));

    hook.SetProvider(std::make_shared<BaseRules>());
    EXPECT_TRUE(hook.Allows(mastered.get(), 1));
    EXPECT_TRUE(hook.Allows(mastered.get(), 2));
    EXPECT_TRUE(hook.Allows(mastered.get(), 3));
    EXPECT_FALSE(hook.Allows(learning.get(), 1));
    EXPECT_FALSE(hook.Allows(nullptr, 1));
    EXPECT_FALSE(hook.Allows(mastered.get(), -1));
    EXPECT_THROW(hook.Allows(learning.get(), 2), eng::InvalidOperationException);

    hook.SetProvider(std::make_shared<OwnRules>());
    EXPECT_FALSE(hook.Allows(mastered.get(), 1));
    EXPECT_TRUE(hook.Allows(nullptr, 99));
}

}  // namespace
