/*
 * Holds the preview's on-screen helpers: a stopwatch that turns elapsed time into text, a panel
 * that shows result numbers on targets, and a two-button panel that forwards clicks. The result
 * panel's Setup binds each button to SelectMode; the stored mode then decides the number
 * ShowPopups requests, and AllPopupsDone watches the popups it kept.
 */
#include "game/battle/effects/EffectPreviewPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/RandomUtil.h"
#include "game/ui/widgets/BattlePopups.h"

namespace game {

void PreviewStopwatch::Tick(float deltaTime) {
    if (running)
        elapsed += deltaTime;
    // Refreshed even while stopped, so a Reset becomes visible on the next tick.
    Refresh();
}

std::array<std::int32_t, 2> PreviewStopwatch::Parts(float seconds) {
    // In double: 61.25 s is exact, and the hundredths of a float time round no lower than it reads.
    const double t = seconds;
    const auto whole = static_cast<std::int64_t>(std::floor(t));
    // The rounding matters for floats just below their printed value: 0.29 is stored as slightly
    // less, and plain truncation would give 289 ms and so 28 hundredths instead of 29.
    const auto millis = static_cast<std::int64_t>(std::floor(t * 1000.0 + 0.5));
    // Minutes are dropped: 125.5 s gives 5 and 50.
    return {static_cast<std::int32_t>(whole % 60), static_cast<std::int32_t>((millis % 1000) / 10)};
}

void PreviewStopwatch::Refresh() {
    const auto [seconds, hundredths] = Parts(elapsed);
    display_ = fmt::format("{:02}{}{:02}", seconds, kSeparator, hundredths);
}

const std::array<const char*, PreviewResultPanel::kModeCount>& PreviewResultPanel::ModeNames() {
    static const std::array<const char*, kModeCount> names{"Random", "Random (alternate sounds)",
                                                           "Alternate 0", "Zero"};
    return names;
}

void PreviewResultPanel::Setup() {
    for (std::int32_t i = 0; i < kModeCount; ++i) {
        buttons[i].label = ModeNames()[i];
        // The index is captured by value, so each button keeps its own mode.
        buttons[i].onClick = [this, i] { SelectMode(i); };
    }
    SelectMode(0);
}

void PreviewResultPanel::SelectMode(std::int32_t selected) {
    for (ModeButton& button : buttons)
        button.interactable = true;
    // An index outside the range leaves every button clickable but is still stored; ShowPopups
    // then treats it like mode 3, a plain 0.
    if (selected >= 0 && selected < kModeCount)
        buttons[selected].interactable = false;
    mode = selected;
}

std::int32_t PreviewResultPanel::ShowPopups() {
    std::int32_t value = 0;
    bool alternate = false;
    if (mode == 0 || mode == 1)
        value = RandomUtil::Range(kHighestValue) + 1;
    else if (mode == 2)
        alternate = true;
    std::int32_t shown = 0;
    for (const eng::Ref<eng::GameObject>& target : targets) {
        if (!target)
            continue;
        ShownPopup popup;
        popup.request =
            BattleUtility::ShowObjectNumber(target.get(), popupParent.get(), value, false, alternate);
        // The popup object is the battle's popup spawner's, once it shows numbers; without it the request
        // alone is what the preview shows.
        popup.popup = eng::Ref<eng::GameObject>(popup.request.shown);
        // Only appends: entries of earlier passes stay in the list, and AllPopupsDone looks at
        // them too, until the list's user clears it.
        popups.push_back(std::move(popup));
        ++shown;
    }
    return shown;
}

bool PreviewResultPanel::AllPopupsDone() const {
    for (const ShownPopup& popup : popups)
        if (popup.popup)
            return false;
    return true;
}

void PreviewButtonPanel::Setup(std::function<void()> onFirst, std::function<void()> onSecond) {
    first = std::move(onFirst);
    second = std::move(onSecond);
}

// A click on an unbound button does nothing.
void PreviewButtonPanel::ClickFirst() const {
    if (first)
        first();
}

void PreviewButtonPanel::ClickSecond() const {
    if (second)
        second();
}

}  // namespace game
