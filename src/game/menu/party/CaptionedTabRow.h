#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class CaptionedTabRowView;
struct EquipEntry;

// A tab row with a caption that tells whether its entry stands for no slot (a blocked entry) or for one.
// The row's mark is never shown. A click reports the entry's position, without a sound. Missing parts and
// callbacks are skipped. Main thread only.
class CaptionedTabRow : public eng::MonoBehaviour {
public:
    std::function<void(std::int32_t)> onClick;
    // Prefab setting.
    eng::Ref<CaptionedTabRowView> view;

    // The view reset with its caption shown; the inner row's clicks come here.
    void Reset();
    // The entry bound to the inner row (none: an empty entry), its mark hidden; the caption the blocked
    // text for an entry that stands for no slot, the plain text otherwise and for none.
    void SetData(const EquipEntry* datum);
    void SetHighlight(bool on);
    void OnClick(std::int32_t index);
    eng::GameObject* GetCursorAnchor() const;
    eng::GameObject* GetSecondCursorAnchor() const;

    std::string TypeName() const override { return "CaptionedTabRow"; }
};

}  // namespace game
