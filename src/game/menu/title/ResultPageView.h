#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace game {
struct BattleRewardResult;
}

namespace game::title {

// The page view at the top of the battle result window: a set-up coroutine, a per-frame update and three
// pages. `moreFollows` says whether another page comes after the page; each page calls `onDone` once, when
// the player leaves it.
class ResultPageView : public eng::MonoBehaviour {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;

    virtual eng::Routine Initialise() = 0;
    virtual void Tick() = 0;
    // The first page of the normal layout.
    virtual void ShowSummary(Result result, bool moreFollows, std::function<void()> onDone) = 0;
    // The first page of the alternate layout.
    virtual void ShowGrowthSummary(Result result, bool moreFollows, std::function<void()> onDone) = 0;
    // The page that follows when a member changed.
    virtual void ShowChanges(Result result, bool moreFollows, std::function<void()> onDone) = 0;

    std::string TypeName() const override { return "ResultPageView"; }
};

}  // namespace game::title
