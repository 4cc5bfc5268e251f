#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/core/MessageKeys.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"

namespace game {

// A guide request of the gallery's screens: the text at a message key position over actions named by slot.
inline MessageRequest GalleryGuideRequest(std::int32_t place, std::int32_t flag,
                                          std::initializer_list<int> slots) {
    std::vector<const InputAction*> actions;
    for (const int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), flag, std::move(actions));
}

}  // namespace game
