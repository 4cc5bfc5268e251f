/*
 * Fills a strip of prefab icons from a list of numbers, then shows and marks a stretch of them.
 * SetIcons sets the flag of each icon it fills and ShowRange reads it, so SetIcons has to run
 * first. ShowRange changes neither numbers nor flags, so it can be called again with another
 * range.
 */
#include "game/ui/widgets/IconStrip.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void IconStrip::SetMarks(Icon& icon, bool first, bool further) {
    SetActive(icon.firstMark, first);
    SetActive(icon.mark, further);
}

void IconStrip::Clear() {
    for (Icon& icon : icons) {
        SetActive(icon.object, false);
        SetMarks(icon, false, false);
        SetActive(icon.extra, false);
        icon.number = 0;
        icon.flag = false;
    }
}

std::int32_t IconStrip::SetIcons(const std::vector<std::int32_t>& numbers) {
    Clear();
    std::int32_t shown = 0;
    for (std::size_t i = 0; i < numbers.size() && i < icons.size(); ++i) {
        icons[i].number = numbers[i];
        icons[i].flag = true;
        SetActive(icons[i].object, true);
        SetActive(icons[i].extra, numbers[i] < kExtraPartBelow);
        ++shown;
    }
    return shown;
}

void IconStrip::ShowRange(std::int32_t start, std::int32_t count) {
    for (Icon& icon : icons) {
        SetActive(icon.object, false);
        SetMarks(icon, false, false);
    }
    // The strip is already hidden here, so a negative start leaves it blank.
    if (start < 0)
        return;
    const auto size = static_cast<std::int32_t>(icons.size());
    // Counts positions, not shown icons: start 2 and count 3 on 4 icons visits 2 and 3, and an
    // icon without a number still uses up a step.
    for (std::int32_t index = start, walked = 0; index < size && walked < count; ++index, ++walked) {
        Icon& icon = icons[static_cast<std::size_t>(index)];
        if (!icon.flag)
            continue;
        SetMarks(icon, index == start, index != start);
        SetActive(icon.object, true);
    }
}

}  // namespace game
