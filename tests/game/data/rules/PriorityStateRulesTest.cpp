#include "game/data/rules/PriorityStateRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/data/rules/ShownState.h"

namespace {

using game::ShownState;

// A shown state on a plain holder, with the priorities of states 1 (low), 2 and 3 (high, both).
class HolderRules final : public game::PriorityStateRules {
public:
    std::optional<ShownState> shown;
    std::string last;

protected:
    std::optional<ShownState> CurrentState(const void* /*target*/) const override { return shown; }
    std::int32_t ClearState(void* /*target*/) override {
        shown.reset();
        last = "clear";
        return -1;
    }
    std::int32_t SetTargetState(void* /*target*/, std::int32_t id, std::int32_t sub) override {
        shown = ShownState{id, sub};
        last = "set";
        return id * 100 + sub;
    }
    std::int32_t PriorityOf(std::int32_t stateId) const override {
        static const std::map<std::int32_t, std::int32_t> priorities{{1, 10}, {2, 50}, {3, 50}};
        return priorities.at(stateId);
    }
};

TEST(PriorityStateRulesTest, ReplaceDecidesByPriorityAndTheShownState) {
    struct Case {
        const char* name;
        std::optional<ShownState> shown;
        std::int32_t oldId, newId;
        std::optional<ShownState> after;
    };
    const ShownState old2{2, 7};
    for (const Case& c : {
             // Equal priorities change nothing, whatever is shown.
             Case{"equal, old shown", old2, 2, 3, old2},
             Case{"equal, none shown", std::nullopt, 2, 3, std::nullopt},
             // A higher new state clears the old one shown, or nothing shown; another shown state is set.
             Case{"higher, old shown", ShownState{1, 7}, 1, 2, std::nullopt},
             Case{"higher, none shown", std::nullopt, 1, 2, std::nullopt},
             Case{"higher, other shown", ShownState{3, 1}, 1, 2, ShownState{2, 4}},
             // A lower new state clears the old one shown, else it is set.
             Case{"lower, old shown", old2, 2, 1, std::nullopt},
             Case{"lower, other shown", ShownState{2, 8}, 2, 1, ShownState{1, 4}},
             Case{"lower, none shown", std::nullopt, 2, 1, ShownState{1, 4}},
         }) {
        HolderRules rules;
        rules.shown = c.shown;
        rules.ReplaceState(nullptr, c.oldId, 7, c.newId, 4);
        EXPECT_EQ(rules.shown, c.after) << c.name;
    }
}

TEST(PriorityStateRulesTest, ResolveAnswersTheResultOfWhatItDid) {
    HolderRules rules;
    rules.shown = ShownState{2, 7};
    EXPECT_EQ(rules.ResolveState(nullptr, 2, 7, 3, 4, ShownState{9, 9}), 50) << "equal: the old priority";
    EXPECT_EQ(rules.last, "");
    EXPECT_EQ(rules.ResolveState(nullptr, 2, 7, 1, 4, ShownState{9, 9}), -1);
    EXPECT_EQ(rules.last, "clear");
    // The set takes the argument's state.
    EXPECT_EQ(rules.ResolveState(nullptr, 2, 7, 1, 4, ShownState{5, 6}), 506);
    EXPECT_EQ(rules.shown, (ShownState{5, 6}));

    rules.ApplyState(nullptr, 3, 2);
    EXPECT_EQ(rules.shown, (ShownState{3, 2}));
}

}  // namespace
