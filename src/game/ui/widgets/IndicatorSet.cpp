/*
 * Shows and hides a base view and its indicators. The two are independent: ShowBase leaves the
 * indicators as they are, and SetItem does not touch the base.
 */
#include "game/ui/widgets/IndicatorSet.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/UiExtensions.h"

namespace game {

void IndicatorSet::ResetToBase() {
    // The base goes off first and comes back last, so it reappears only after the indicators are
    // hidden.
    UiExtensions::SetComponentActive(baseView.get(), false);
    for (const eng::Ref<eng::Component>& item : items)
        UiExtensions::SetComponentActive(item.get(), false);
    UiExtensions::SetComponentActive(baseView.get(), true);
}

void IndicatorSet::HideAll() {
    UiExtensions::SetComponentActive(baseView.get(), false);
    for (const eng::Ref<eng::Component>& item : items)
        UiExtensions::SetComponentActive(item.get(), false);
}

void IndicatorSet::ShowBase() {
    UiExtensions::SetComponentActive(baseView.get(), true);
}

void IndicatorSet::SetItem(std::int32_t index, bool shown) {
    // Tested before the cast, which would turn -1 into a huge unsigned index and send it down the
    // logging path instead.
    if (index < 0)
        throw eng::ArgumentOutOfRangeException(fmt::format("IndicatorSet has no indicator {}", index));
    if (static_cast<std::size_t>(index) >= items.size()) {
        eng::Debug::Log(fmt::format("IndicatorSet: no indicator {} (it has {})", index, items.size()));
        return;
    }
    UiExtensions::SetComponentActive(items[static_cast<std::size_t>(index)].get(), shown);
}

}  // namespace game
