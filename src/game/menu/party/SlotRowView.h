#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/EquipEntry.h"

namespace eng {
class Behaviour;
class Text;
}  // namespace eng

namespace game {

// One row of the member slot editor's lists: the entry's name, a marker shown while the entry holds a
// command, a second text, and the row's button (its number and what a click does, set by the screen). The
// name is in the highlight colour while the row is selected. Missing parts are skipped. Main thread only.
class SlotRowView : public eng::MonoBehaviour {
public:
    struct Button {
        std::int32_t index = 0;
        std::function<void(std::int32_t)> onClick;

        void Click() const {
            if (onClick)
                onClick(index);
        }
    };

    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Behaviour> marker;
    eng::Ref<eng::Text> secondText;
    Button button;

    // An entry without a name key shows no text and no marker; otherwise its name, and the marker exactly
    // when it holds a command record.
    void SetEntry(const EquipEntry& entry);
    void SetSelected(bool selected);
    // No text, the normal colour.
    void Clear();
    const std::optional<EquipEntry>& entry() const { return entry_; }
    bool selected() const { return selected_; }

    std::string TypeName() const override { return "SlotRowView"; }

private:
    std::optional<EquipEntry> entry_;
    bool selected_ = false;
};

}  // namespace game
