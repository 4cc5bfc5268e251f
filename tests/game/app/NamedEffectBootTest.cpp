#include <gtest/gtest.h>

#include "game/app/BootTestSupport.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

using NamedEffectBootTest = EngineTest;

// Start-up installs the runner of the named command effects into the hub's command hook (the build is
// variant 6), and the sample's effect tables read from its data folder; none of the sample's commands names
// an effect, so the battle keeps its standard results.
TEST_F(NamedEffectBootTest, StartUpInstallsTheNamedEffectRunnerAndTheSampleTablesRead) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    const game::CommandHook& hook = game::ServiceHub::Instance().GetSideHook<game::CommandHook>();
    EXPECT_EQ(hook.GetVariantId(), 6);
    EXPECT_NE(dynamic_cast<game::NamedEffectRunner*>(hook.Provider()), nullptr);

    const game::NamedEffectTables& tables = game::NamedEffectTables::Current();
    EXPECT_TRUE(tables.loaded) << "battle/named_effects.json is read from the data folder";
    EXPECT_EQ(tables.RoleOf("share_hp"), game::NamedEffect::ShareActorHp);
    EXPECT_EQ(tables.RoleOf("Share_HP"), game::NamedEffect::None) << "names compare exactly";
}

}  // namespace
