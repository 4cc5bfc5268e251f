#pragma once

namespace game {

class LogListView;

// What takes the debug overlay's battle log view (a battle, a debug page). Main thread only.
class IDebugLogHook {
public:
    virtual ~IDebugLogHook() = default;
    virtual void AttachLog(LogListView& view) = 0;
};

}  // namespace game
