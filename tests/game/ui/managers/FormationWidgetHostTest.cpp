#include "game/ui/managers/FormationWidgetHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::FormationWidgetHost;
using Ids = std::vector<std::int32_t>;

class FormationWidgetHostTest : public EngineTest {};

TEST_F(FormationWidgetHostTest, TheLeadPositionIsTheFirstPlaceHoldingACharacter) {
    const std::vector<std::pair<Ids, std::int32_t>> cases{
        {{0, 0, 7, 3}, 2}, {{0, 0}, 0}, {{5}, 0}, {{}, 0}, {{-1, 4}, 1}};
    for (const auto& [ids, position] : cases)
        EXPECT_EQ(FormationWidgetHost::SetLeadPosition(ids), position) << ids.size();
}

TEST_F(FormationWidgetHostTest, SetupFillsTheThreeStoredFormationsAndHandsOnTheirLeads) {
    game::UserDataManager& store = game::UserDataManager::Instance();
    store.Clear();
    std::vector<std::pair<std::int32_t, std::int32_t>> leads;
    FormationWidgetHost::LeadPositionSink() = [&leads](std::int32_t formation, std::int32_t position) {
        leads.emplace_back(formation, position);
    };
    const Ids first{1, 2};
    const Ids second{0, 0, 3};
    const Ids third{4};
    FormationWidgetHost::SetupFormations(first, second, third);

    const auto idsOf = [&store](std::int32_t formation, std::size_t count) {
        Ids ids;
        const auto entries = store.GetPartyEntriesOf(formation);
        for (std::size_t i = 0; i < count && i < entries.size(); ++i)
            ids.push_back(entries[i]->GetCharacterId());
        return ids;
    };
    EXPECT_EQ(idsOf(0, 2), first);
    EXPECT_EQ(idsOf(1, 3), second);
    EXPECT_EQ(idsOf(2, 1), third);
    EXPECT_EQ(leads, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 2}, {2, 0}}));
}

class CountingWidget final : public game::FormationWidget {
public:
    void Update() override { ++steps; }
    int steps = 0;
};

TEST_F(FormationWidgetHostTest, TheWidgetStepsOnlyWhileActive) {
    auto* widgetHost = eng::GameObject::Create("Host")->AddComponent<FormationWidgetHost>();
    auto widget = std::make_shared<CountingWidget>();
    widgetHost->widget = widget;
    widgetHost->Tick();
    widgetHost->widgetActive = true;
    widgetHost->Tick();
    widgetHost->Tick();
    EXPECT_EQ(widget->steps, 2);
}

}  // namespace
