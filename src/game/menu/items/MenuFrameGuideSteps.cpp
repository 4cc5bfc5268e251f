#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "game/core/log/Log.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuFrame.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/managers/GuideTargetRegistry.h"

namespace game::items {

namespace {

// The target a step addresses: the registering screen, the place in its list and whether it is highlighted
// after the press.
struct GuideStepTarget {
    std::int32_t screen = 0;
    std::size_t index = 0;
    bool highlight = false;
};

// The pages steps 0 to 3 show.
constexpr std::array<std::int32_t, 4> kGuidePages{5, 3, 11, 12};

std::optional<GuideStepTarget> TargetOfStep(std::int32_t step) {
    const auto at = [](std::int32_t screen, std::int32_t index, bool highlight) {
        return GuideStepTarget{screen, static_cast<std::size_t>(index), highlight};
    };
    // Screen 5 is a grid: step 10 r + c addresses target 3 (c - 1) + (r - 1).
    if ((step >= 11 && step <= 14) || (step >= 21 && step <= 24))
        return at(5, 3 * (step % 10 - 1) + (step / 10 - 1), true);
    if (step == 30)
        return at(3, 0, true);
    if (step >= 41 && step <= 51)
        return at(11, step - 41, true);
    if (step == 61 || step == 62)
        return at(12, step - 61, false);
    if (step == 71 || step == 72)
        return at(13, step == 71 ? 1 : 3, false);
    if (step == 101 || step == 102)
        return at(14, step - 101, false);
    return std::nullopt;
}

void LogStep(std::int32_t step, const std::string& what) {
    Log::Instance().Write(LogLevel::General, "Menu: guide step " + std::to_string(step) + " " + what);
}

}  // namespace

void MenuFrame::RunGuideStep(std::int32_t step) {
    if (step >= 0 && step < static_cast<std::int32_t>(kGuidePages.size())) {
        const std::int32_t kind = kGuidePages[static_cast<std::size_t>(step)];
        if (GroupOf(kind) == nullptr || GroupOf(currentKind_) == nullptr) {
            LogStep(step, "does nothing: the menu has no page " + std::to_string(kind));
            return;
        }
        ShowPage(kind, false);
        if (commandBar_)
            commandBar_->Highlight(kind);
        return;
    }
    const std::optional<GuideStepTarget> target = TargetOfStep(step);
    if (!target) {
        LogStep(step, "does nothing: no step has that number");
        return;
    }
    const GuideTargetRegistry& registry = GuideTargetRegistry::Instance();
    if (target->index >= registry.Get(target->screen).size()) {
        LogStep(step, "does nothing: screen " + std::to_string(target->screen) + " has no target " +
                          std::to_string(target->index));
        return;
    }
    // The press first: it may rebuild the screen's targets, so the highlight looks the target up again.
    if (eng::Button* button = registry.Get(target->screen)[target->index].button.get())
        button->onClick.Invoke();
    if (!target->highlight)
        return;
    const auto& targets = registry.Get(target->screen);
    if (target->index < targets.size())
        AnimatorUtil::SetBoolSafe(targets[target->index].animator.get(), kGuideHighlight, true);
}

}  // namespace game::items
