/*
 * Overrides chosen time constants in a copy of the sample data and checks what the two battle time
 * systems make of them when they start. Load does the groundwork: it rewrites the constants table,
 * loads the data again and puts one foe alone in the roster. A test must therefore call it before
 * it creates a time system and calls Init.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

// The sample data with some time constants changed, a battle set up and one foe of speed 30 in it.
class TimeConstantsTest : public CopiedDataTest {
protected:
    // Can be called again within one test: a row changed earlier keeps its key, so the next call
    // finds and changes it again.
    void Load(const std::map<std::string, std::string>& values) {
        std::ifstream in(copy.root() / "master" / "game_constant.csv");
        std::stringstream out;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::stringstream fields(line);
            std::string id, key;
            std::getline(fields, id, ',');
            std::getline(fields, key, ',');
            const auto changed = values.find(key);
            // With GaugeSpeedDivisor set to 0, a row keeps its id and key and ends in ",0,0": the
            // new value, then a last column of 0.
            out << (changed == values.end() ? line : id + "," + key + "," + changed->second + ",0") << "\n";
        }
        in.close();
        WriteTable("game_constant", out.str());
        ASSERT_TRUE(LoadAll());
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")),
                                              nullptr);
        // Emptied before foe is replaced below, as the roster was handed a raw pointer to the foe
        // of an earlier Load.
        game::BattleManager::Instance().GetRoster().Clear();
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 10);
        status->SetCurrentHp(10);
        status->SetBaseValue(game::ParameterKind::Kind6, 30);
        foe = std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status));
        game::BattleManager::Instance().GetRoster().AddEnemyUnit(foe.get());
    }
    std::unique_ptr<game::EnemyBattleUnit> foe;
};

TEST_F(TimeConstantsTest, ADivisorOf0GivesAFiniteStepAndOneWarningNamingTheKey) {
    Load({{"GaugeSpeedDivisor", "0"}});
    // Drops what loading logged, so the counts below cover the system's start alone.
    console().Clear();
    game::BattleTimeSystemA system;
    system.Init();
    Frames(1);
    EXPECT_FLOAT_EQ(system.GetSpeedDivisor(), 1.0f);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "GaugeSpeedDivisor"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "StatusSpeedDivisor"), 0u);
    const float step = system.GetGaugeIncrement(*foe);
    EXPECT_TRUE(std::isfinite(step));
    EXPECT_GT(step, 0.0f);
    for (int i = 0; i < 3; ++i)
        system.GetGaugeIncrement(*foe);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u) << "warned once, when the system started";
}

TEST_F(TimeConstantsTest, VariantBScalesItsStepsBy100OverTheScaleBase) {
    struct Case {
        const char* base;
        float scale;
    };
    // 100 / 50 = 2 and 100 / 100 = 1; a base of 0 cannot be divided by and gives the neutral scale
    // 1.
    for (const Case& c : {Case{"0", 1.0f}, Case{"50", 2.0f}, Case{"100", 1.0f}}) {
        SCOPED_TRACE(c.base);
        Load({{"GaugeScaleBase", c.base}});
        game::BattleTimeSystemB system;
        system.Init();
        EXPECT_FLOAT_EQ(system.GetGaugeScale(), c.scale);
    }
}

}  // namespace
