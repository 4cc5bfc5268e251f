#pragma once

#include <cstdint>

#include "game/field/events/IEventListener.h"

namespace game {

// The developer tools' test runner of one event: it logs how the event ended, its errors and warnings.
class DebugEventRunner : public IEventListener {
public:
    void OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) override;
    void OnError(const ScriptException& error) override;
    void OnWarning(const ScriptWarningException& warning) override;

    bool HasEnded() const { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace game
