#include "game/system/providers/ProviderHolderA.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/ProviderImplHookA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/providers/ProviderFacadeA.h"
#include "game/system/providers/ProviderFacadeB.h"
#include "game/system/providers/ProviderHolderB.h"
#include "support/EngineTest.h"

namespace {

using game::ProviderFacadeA;
using game::ProviderFacadeB;

class RecordingImplA final : public game::ProviderImplA {
public:
    void Initialise(const std::string& value) override { calls.push_back("init " + value); }
    bool IsReady() const override { return ready; }
    bool IsSkipped() const override { return skipped; }
    std::int32_t GetValue() const override { return 5; }
    bool Request(std::int32_t value) override {
        calls.push_back("request " + std::to_string(value));
        return false;
    }
    std::int32_t QueryA(std::int32_t) const override { return 0; }
    std::int32_t QueryB(std::int32_t) const override { return 0; }
    void Submit(std::int32_t, std::int32_t, std::int32_t) override {}
    void CallWithTwo(std::int32_t, std::int32_t) override {}
    void CallWithTwoB(std::int32_t, std::int32_t) override {}
    void Tick() override {}
    void End() override {}
    std::int32_t VariantId() const override { return 6; }

    std::vector<std::string> calls;
    bool ready = true;
    bool skipped = false;
};

class ProviderHolderTest : public EngineTest {
protected:
    ProviderHolderTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        holderA = managers->AddComponent<game::ProviderHolderA>();
        holderB = managers->AddComponent<game::ProviderHolderB>();
    }
    std::size_t Warnings() { return console().Count(eng::LogType::Warning, "ProviderHolder"); }

    game::ProviderHolderA* holderA = nullptr;
    game::ProviderHolderB* holderB = nullptr;
};

TEST_F(ProviderHolderTest, WithoutAnImplementationARequestWarnsAndAnswersFalseAndASubmitOnlyWarns) {
    holderA->Setup();
    holderB->Setup();
    EXPECT_FALSE(ProviderFacadeA::IsReady());
    EXPECT_FALSE(ProviderFacadeA::Request(3));
    ProviderFacadeB::Submit(1, 2, 3);
    EXPECT_EQ(ProviderFacadeB::QueryA(1), 0);
    EXPECT_EQ(Warnings(), 2u);
    holderB->Release();
}

TEST_F(ProviderHolderTest, ARequestTheImplementationSkipsAnswersTrueWithoutAWarningOrACall) {
    auto impl = std::make_shared<RecordingImplA>();
    game::ServiceHub::Instance().GetSideHook<game::ProviderImplHookA>().Offer(impl);
    holderA->settings = "scene";
    holderA->Setup();
    impl->skipped = true;
    impl->ready = false;
    EXPECT_TRUE(ProviderFacadeA::Request(4));
    EXPECT_TRUE(ProviderFacadeA::IsBusy());
    EXPECT_EQ(Warnings(), 0u);
    EXPECT_EQ(impl->calls, (std::vector<std::string>{"init scene"}));

    impl->skipped = false;
    impl->ready = true;
    EXPECT_FALSE(ProviderFacadeA::Request(4)) << "the implementation's answer";
    EXPECT_EQ(impl->calls.back(), "request 4");
    EXPECT_EQ(ProviderFacadeA::GetValue(), 5);
}

}  // namespace
