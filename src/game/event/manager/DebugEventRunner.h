#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/field/events/IEventListener.h"

namespace game {

// The developer tools' test runner of one event: it logs how the event ended, its errors and warnings.
// Without an event name it first loads the fixed test script asset and starts it once the asset is there;
// a load that fails or does not arrive in time ends the run with an error.
class DebugEventRunner : public IEventListener {
public:
    static constexpr const char* kScriptGroup = "debug";
    static constexpr const char* kScriptName = "test_event";
    static constexpr double kLoadTimeoutSeconds = 10.0;

    void OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) override;
    void OnError(const ScriptException& error) override;
    void OnWarning(const ScriptWarningException& warning) override;

    // Starts loading the test script asset; false (logged) when the registry does not know it.
    bool BeginLoad();
    bool IsLoading() const { return loading_; }
    // While loading: the script text once the asset has arrived (loading ends), none before. A load that
    // failed or took too long ends the run with an error.
    std::optional<std::string> Tick();
    // Marks the run over (a start that was refused).
    void Finish() { ended_ = true; }
    bool HasEnded() const { return ended_; }

private:
    bool loading_ = false;
    bool ended_ = false;
    double loadStarted_ = 0.0;
};

}  // namespace game
