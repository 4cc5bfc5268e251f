#pragma once

#include <string>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of MessageModeHook (hub slot MessageHookB): which messages of window type 1 a build variant
// shows left-aligned whatever the caller asked.
class MessageModeProvider : public SlotProvider<HubSlot::MessageHookB> {
public:
    virtual bool IsPlainMode(const std::string& /*key*/) const { return false; }
};

}  // namespace game
