/*
 * Checks how the area rules hook answers with and without a provider behind it. The fixture
 * fetches the hook from the ServiceHub singleton, so a provider installed through the hub must
 * become visible through that same hook. ZoneRules supplies answers that differ from the neutral
 * ones and records the calls it receives, which lets a test check both directions: answers coming
 * back and notifications going out.
 */
#include "game/data/hooks/AreaRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

using game::AreaRules;
using game::ServiceHub;

class ZoneRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The two lists share no zone, so a lookup's answer reveals which list was read: 4 comes from
    // list 0 and 7 from a non-zero one.
    std::vector<std::int32_t> GetShadedZones(std::int32_t list) const override {
        return list == 0 ? std::vector<std::int32_t>{4} : std::vector<std::int32_t>{7};
    }
    bool IsPerspectiveMap(std::int32_t mapKey) const override { return mapKey == 30; }
    bool BlocksGoal(std::int32_t areaId, std::int32_t zone) const override {
        return areaId == 2 && zone == 5;
    }
    bool AcceptsZone(std::int32_t /*areaId*/, std::int32_t zone) const override { return zone != 9; }
    bool TryHandleStop(const ControllerCallback& callback) override {
        callback();
        return true;
    }
    void SetController(ControllerCallback callback) override { controller = std::move(callback); }
    void OnAreaChanged(std::int32_t previousId, std::int32_t id, bool immediate, std::int32_t zone) override {
        changes.push_back({previousId, id, immediate ? 1 : 0, zone});
    }

    ControllerCallback controller;
    std::vector<std::vector<std::int32_t>> changes;
};

class AreaRulesTest : public EngineTest {
protected:
    AreaRules& rules() { return ServiceHub::Instance().GetSideHook<AreaRules>(); }
};

TEST_F(AreaRulesTest, WithoutAProviderEveryAnswerIsNeutral) {
    const AreaRules& area = rules();
    EXPECT_FALSE(area.HasProvider());
    EXPECT_FALSE(area.IsShadedZone(9, 4));
    EXPECT_FALSE(area.IsPerspectiveMap(30));
    EXPECT_FALSE(area.IsPerspectiveArea(3));
    EXPECT_FALSE(area.BlocksGoal(2, 5));
    EXPECT_TRUE(area.AcceptsZone(2, 9));
    EXPECT_FALSE(area.SuppressesAreaPanel(2));
    EXPECT_EQ(area.GetStopValue(30), 0);
    EXPECT_EQ(area.GetPerspectiveValue(3), 0.0f);
    bool called = false;
    // False tells the caller that the stop was not handled. The callback must stay uncalled in
    // that case, or the work could run twice.
    EXPECT_FALSE(area.TryHandleStop([&called] { called = true; }));
    EXPECT_FALSE(called);
    area.SetController([] {});
    area.OnAreaChanged(1, 2, true, 0);
    area.OnDestination(1, 0);
    area.OnStepLocked(1, 0);
    area.OnStepTest(1);
}

TEST_F(AreaRulesTest, AnInstalledProviderAnswersAndKindNineReadsBothZoneLists) {
    auto provider = std::make_shared<ZoneRules>();
    ServiceHub::Instance().InstallProvider(provider);
    const AreaRules& area = rules();
    ASSERT_TRUE(area.HasProvider());

    EXPECT_TRUE(area.IsShadedZone(1, 4));
    EXPECT_FALSE(area.IsShadedZone(1, 7));
    // Zone 7 is shaded for kind 9 but not for kind 1 above, because it stands only in the
    // provider's second list.
    EXPECT_TRUE(area.IsShadedZone(9, 7));
    EXPECT_FALSE(area.IsShadedZone(9, 8));
    EXPECT_TRUE(area.IsPerspectiveMap(30));
    EXPECT_TRUE(area.BlocksGoal(2, 5));
    EXPECT_FALSE(area.BlocksGoal(2, 4));
    EXPECT_FALSE(area.AcceptsZone(1, 9));

    int calls = 0;
    area.SetController([&calls] { ++calls; });
    ASSERT_TRUE(provider->controller);
    provider->controller();
    EXPECT_TRUE(area.TryHandleStop([&calls] { calls += 10; }));
    // The stored controller adds 1 and the stop callback adds 10, so 11 proves that each ran
    // exactly once.
    EXPECT_EQ(calls, 11);
    area.OnAreaChanged(1, 2, true, 3);
    EXPECT_EQ(provider->changes, (std::vector<std::vector<std::int32_t>>{{1, 2, 1, 3}}));
}

}  // namespace
