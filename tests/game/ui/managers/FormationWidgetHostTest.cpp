/*
 * Checks how a formation's lead position is found and stored, how three formations reach the user
 * data, and how the host component steps its widget and runs coroutines. The formation calls are
 * static and write to the shared FieldLocationState and UserDataManager, so the tests read their
 * results back from there. The component tests build a host on a new object and drive it by Tick
 * or by frames. Their routines append to a log, and the order of its lines is what gets compared.
 */
#include "game/ui/managers/FormationWidgetHost.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::FormationWidgetHost;
using Ids = std::vector<std::int32_t>;

class FormationWidgetHostTest : public EngineTest {};

TEST_F(FormationWidgetHostTest, TheLeadPositionIsTheFirstPlaceHoldingACharacter) {
    // The first id above zero decides: {0, 0, 7, 3} gives index 2, and {-1, 4} gives 1 because a
    // negative id counts as an empty place. A list without a character, or an empty one, falls
    // back to 0.
    const std::vector<std::pair<Ids, std::int32_t>> cases{
        {{0, 0, 7, 3}, 2}, {{0, 0}, 0}, {{5}, 0}, {{}, 0}, {{-1, 4}, 1}};
    auto& leaders = game::FieldLocationState::Instance().location.setLeaderSlots;
    for (const auto& [ids, position] : cases) {
        // No case expects 9, so a stored 0 proves that the call wrote it.
        leaders[1] = 9;
        EXPECT_EQ(FormationWidgetHost::SetLeadPosition(1, ids), position) << ids.size();
        EXPECT_EQ(leaders[1], position) << "stored as formation 1's leader";
    }
    // A formation the record has no place for stores nothing.
    const Ids ids{0, 4};
    // The list has places 0 to 2, so formation 3 is out of range, yet the position is still worked
    // out and returned. The 1 in the middle of the list below was left by the loop's last case,
    // not by this call.
    EXPECT_EQ(FormationWidgetHost::SetLeadPosition(3, ids), 1);
    EXPECT_EQ(leaders, (Ids{0, 1, 0}));
}

TEST_F(FormationWidgetHostTest, SetupFillsTheThreeStoredFormationsAndStoresTheirLeads) {
    game::UserDataManager& store = game::UserDataManager::Instance();
    store.Clear();
    // The sevens match no expected lead, so each slot must be overwritten: {1, 2} leads at 0, {0,
    // 0, 3} at 2 and {4} at 0.
    game::FieldLocationState::Instance().location.setLeaderSlots = {7, 7, 7};
    const Ids first{1, 2};
    const Ids second{0, 0, 3};
    const Ids third{4};
    FormationWidgetHost::SetupFormations(first, second, third);

    const auto idsOf = [&store](std::int32_t formation, std::size_t count) {
        Ids ids;
        const auto entries = store.GetPartyEntriesOf(formation);
        // Bounded by both sizes, so a store with too few entries gives a shorter list and a failed
        // comparison instead of a read past the end.
        for (std::size_t i = 0; i < count && i < entries.size(); ++i)
            ids.push_back(entries[i]->GetCharacterId());
        return ids;
    };
    EXPECT_EQ(idsOf(0, 2), first);
    EXPECT_EQ(idsOf(1, 3), second);
    EXPECT_EQ(idsOf(2, 1), third);
    EXPECT_EQ(game::FieldLocationState::Instance().location.setLeaderSlots, (Ids{0, 2, 0}));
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
    // The widget is set but not yet active, so this tick must not count: three ticks give two
    // steps.
    widgetHost->Tick();
    widgetHost->widgetActive = true;
    widgetHost->Tick();
    widgetHost->Tick();
    EXPECT_EQ(widget->steps, 2);
}

// Takes the name by value because the coroutine outlives the call; the log is only referenced and
// must outlive the routine.
eng::Routine Record(std::vector<std::string>& log, std::string name) {
    log.push_back(name + " begins");
    co_yield nullptr;
    log.push_back(name + " ends");
}

TEST_F(FormationWidgetHostTest, ASequenceRunsItsStepsOneAfterTheOtherWithItsValues) {
    auto* widgetHost = eng::GameObject::Create("Host")->AddComponent<FormationWidgetHost>();
    std::vector<std::string> log;
    const auto step = [&log](std::string name) {
        // Name is copied into the step, since the step is called after the maker has returned.
        return [&log, name](std::int32_t a, std::int32_t b, const std::any& value) -> eng::EnumeratorPtr {
            log.push_back(name + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                          std::any_cast<std::string>(value));
            return Record(log, name).Share();
        };
    };
    // The value is wrapped as a std::string because the step casts it back to exactly that type; a
    // bare literal would make any_cast throw.
    widgetHost->StartSequence(step("first"), step("second"), 3, 4, std::string("v"));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first 3 4 v", "first begins", "first ends", "second 3 4 v",
                                             "second begins", "second ends"}));

    // An empty step, or one with nothing to wait for, is passed over.
    log.clear();
    widgetHost->StartSequence({},
                              [&log](std::int32_t, std::int32_t, const std::any&) -> eng::EnumeratorPtr {
                                  log.push_back("only");
                                  return nullptr;
                              },
                              0, 0, {});
    // No frame has run since the call, so both steps were dealt with inside StartSequence itself.
    EXPECT_EQ(log, std::vector<std::string>{"only"});
}

TEST_F(FormationWidgetHostTest, ARoutineStartedOnTheHostStopsWhenItsObjectGoesInactive) {
    auto* widgetHost = eng::GameObject::Create("Host")->AddComponent<FormationWidgetHost>();
    std::vector<std::string> log;
    widgetHost->StartRoutine(Record(log, "r").Share());
    EXPECT_EQ(log, std::vector<std::string>{"r begins"});
    widgetHost->gameObject()->SetActive(false);
    // One frame would do to pass the routine's single yield, so a missing "r ends" after two shows
    // that it was stopped.
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"r begins"});
}

}  // namespace
