// The plain main context of a battle runs while a foe stands: a foe with HP left, not knocked out and not out
// of the battle. A foe that escaped with HP left kept it running, and the battle went on for good after the
// rest had fallen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "game/app/BattleScene.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

TEST(BattleSceneFoeTest, AFoeStandsWithHpLeftUnlessKnockedOutOrEscaped) {
    struct Case {
        const char* what;
        std::int32_t hp;
        std::optional<std::int32_t> conditionId;
        bool stands;
    };
    for (const Case& c : {
             Case{"HP left", 30, std::nullopt, true},
             Case{"HP left and poisoned", 30, 407, true},
             Case{"no HP left", 0, std::nullopt, false},
             Case{"knocked out with HP left", 30, 5, false},
             Case{"escaped with HP left", 30, 3, false},
         }) {
        game::BattleUnitStatus status;
        status.SetBaseValue(game::ParameterKind::MaxHp, 50);
        status.SetCurrentHp(c.hp);
        std::unique_ptr<game::ConditionRecord> condition;
        if (c.conditionId) {
            condition = master_test::MakeRecord<game::ConditionRecord>({{0, 900}, {1, *c.conditionId}});
            status.Conditions().push_back(condition.get());
        }
        EXPECT_EQ(game::BattleScene::FoeStands(&status), c.stands) << c.what;
    }
    EXPECT_FALSE(game::BattleScene::FoeStands(nullptr)) << "a foe without parameters";
}

}  // namespace
