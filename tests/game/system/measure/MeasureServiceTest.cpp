/*
 * Drives the measure service through the static facade, with and without a provider. A provider is
 * offered to the hub's MeasureHolder before Initialize, which hands it the setup value; begin, end
 * and result calls on the facade then reach it, and a recording double keeps the order of its
 * calls.
 */
#include "game/system/measure/MeasureService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/MeasureHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/measure/MeasureFacade.h"
#include "support/EngineTest.h"

namespace {

using game::MeasureFacade;

// Records what it was asked; active between a begin and an end.
class RecordingMeasure final : public game::MeasureProvider {
public:
    void Setup(const std::string& value) override { calls.push_back("setup " + value); }
    void Begin() override {
        calls.push_back("begin");
        active = true;
    }
    void End() override {
        calls.push_back("end");
        active = false;
    }
    bool IsActive() const override { return active; }
    // Not zero, so it can't be mistaken for the answer given without a provider.
    std::int32_t GetResult() const override { return 42; }
    std::int32_t VariantId() const override { return 6; }

    std::vector<std::string> calls;
    bool active = false;
};

class MeasureServiceTest : public EngineTest {
protected:
    MeasureServiceTest() {
        service = eng::GameObject::Create("Measure")->AddComponent<game::MeasureService>();
    }
    game::MeasureService* service = nullptr;
};

TEST_F(MeasureServiceTest, WithoutAProviderEverythingAnswersFalseOrZero) {
    service->Initialize();
    // With no provider offered, begin and end have nothing to reach and must simply return.
    MeasureFacade::BeginIfIdle();
    EXPECT_FALSE(MeasureFacade::IsActive());
    MeasureFacade::End();
    EXPECT_EQ(MeasureFacade::GetResult(), 0);
}

TEST_F(MeasureServiceTest, BeginIfIdleDoesNotRestartARunningMeasurement) {
    auto provider = std::make_shared<RecordingMeasure>();
    game::ServiceHub::Instance().GetSideHook<game::MeasureHolder>().Offer(provider);
    service->setupValue = "scene value";
    service->Initialize();
    MeasureFacade::BeginIfIdle();
    // The first call made the provider active, so this one must leave it alone; a restart would
    // show as a second begin in the list.
    MeasureFacade::BeginIfIdle();
    EXPECT_TRUE(MeasureFacade::IsActive());
    MeasureFacade::End();
    EXPECT_EQ(MeasureFacade::GetResult(), 42);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"setup scene value", "begin", "end"}));
}

}  // namespace
