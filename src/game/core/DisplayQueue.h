#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

// One display object that shows one keyed request at a time: a request whose key is shown or already
// waiting changes nothing, one made while something is shown waits (in the order the keys came), and one
// made while nothing is shown becomes current and activates the display object. Next ends the current
// request and shows the oldest waiting one, or deactivates the display when none waits.
class DisplayQueue {
public:
    void Request(std::int32_t key, std::any payload);
    void Next();

    bool HasCurrent() const { return currentKey_.has_value(); }
    std::optional<std::int32_t> GetCurrentKey() const { return currentKey_; }
    const std::any& GetPayload() const { return payload_; }
    std::size_t WaitingCount() const { return waiting_.size(); }

    eng::Ref<eng::GameObject> display;

private:
    void Show(std::int32_t key, std::any payload);

    std::optional<std::int32_t> currentKey_;
    std::any payload_;
    InsertionOrderedMap<std::int32_t, std::any> waiting_;
};

}  // namespace game
