#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// The engine's event ids of an event trigger's entries (the pointer ones the game uses).
enum class EventTriggerType : std::int32_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3
};

// A component that runs the callbacks of its entries when the pointer event module sends their event to its
// object; the entries run in list order.
class EventTrigger : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        std::function<void(const PointerEventData&)> callback;
    };

    void OnPointerDown(const PointerEventData& event) override { Run(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Run(EventTriggerType::PointerUp, event); }

    std::string TypeName() const override { return "EventTrigger"; }

    std::vector<Entry> triggers;

private:
    void Run(EventTriggerType type, const PointerEventData& event) {
        const std::vector<Entry> entries = triggers;  // a callback may change the list
        for (const Entry& entry : entries)
            if (entry.eventID == type && entry.callback)
                entry.callback(event);
    }
};

}  // namespace eng
