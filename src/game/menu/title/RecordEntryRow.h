#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
struct PickRecordEntry;
}

namespace game::title {

// One row of the record pick list: the record's name and number, the two anchors the list cursor sits on,
// and the click target that reports the record's id. Main thread only.
class RecordEntryRow : public eng::MonoBehaviour {
public:
    struct ClickTarget {
        std::int32_t id = 0;
        std::function<void(std::int32_t)> onClick;
    };

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::GameObject> markerAnchor;
    ClickTarget click;

    // Both labels empty in the normal colour; the click target cleared.
    void Reset();
    // The name (markup removed) and the number of the entry; the click target keeps its id.
    void SetRecord(const PickRecordEntry& entry);
    // Colour 2 when selected, else 0.
    void SetSelected(bool selected);
    // Runs the click target with its id.
    void Click();

    bool selected() const { return selected_; }

    std::string TypeName() const override { return "title::RecordEntryRow"; }

private:
    bool selected_ = false;
};

}  // namespace game::title
