#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

class EventScriptContext;
class ScriptContextSnapshot;
class ScriptVariables;
struct ScriptClipList;
struct ScriptInstruction;

// The component that owns the event scripts' contexts and runs them. Start-up installs the command table
// through it; the main scene root switches event processing on once its scenes are loaded and clears the
// manager's hold on the scene when it goes away. The interpreter and the rest of the manager come with the
// event scripts.
class EventManager : public MonoSingleton<EventManager> {
public:
    // Registers the instance; a save restored at once drops the pending event and its owner through it. Also
    // hands the UI scene roots (SceneRootHooks) the setter of the message-ready flag.
    void Awake() override;
    void OnDestroy() override;

    // Hands the command handlers' table to the main context's commands. Called once at start-up.
    void SetCommandTable();

    // Events are only taken up while processing is on; off until the main scene is ready.
    void SetProcessingEnabled(bool enabled) { processingEnabled_ = enabled; }
    bool IsProcessingEnabled() const { return processingEnabled_; }

    // Set to 1 by the UI scene root once it has warmed the message window up; the message commands answer
    // "not ready" until then.
    std::uint8_t MessageReady = 0;

    // The name of the event waiting to start; empty when none.
    const std::string& GetPendingEvent() const { return pendingEvent_; }
    void SetPendingEvent(std::string name) { pendingEvent_ = std::move(name); }
    void ClearPendingEvent() { pendingEvent_.clear(); }

    // Replaces the object that owns the running event and answers the previous one (null for none).
    eng::Ref<eng::Object> SwapEventOwner(eng::Ref<eng::Object> owner);
    const eng::Ref<eng::Object>& GetEventOwner() const { return eventOwner_; }

    EventManager();
    ~EventManager() override;

    // The main event's context.
    EventScriptContext& GetMainContext() { return *mainContext_; }

    // The running main event: its name, its instruction list, its named sprite clips (null when none), and
    // the frames and handler calls it has taken so far.
    const std::string& GetCurrentEventName() const { return currentEventName_; }
    void SetCurrentEventName(std::string name) { currentEventName_ = std::move(name); }
    const std::shared_ptr<const std::vector<ScriptInstruction>>& GetCurrentProgram() const {
        return currentProgram_;
    }
    void SetCurrentProgram(std::shared_ptr<const std::vector<ScriptInstruction>> program);
    const std::shared_ptr<const ScriptClipList>& GetExtraHolder() const { return extraHolder_; }
    void SetExtraHolder(std::shared_ptr<const ScriptClipList> extra);
    std::int64_t StepCount = 0;
    std::int64_t FrameCount = 0;

    // Keeps the running main event as the one return point while another event runs in the main context.
    // InvalidOperationException when a return point is already held or no event is loaded.
    void SuspendCurrentEvent(const ScriptVariables& variables);
    bool HasSuspendedEvent() const { return suspendedEvent_ != nullptr; }
    // Puts the kept event back, to go on after the instruction that suspended it; false when none is kept.
    bool ResumeSuspendedEvent(ScriptVariables& variables);

private:
    std::unique_ptr<EventScriptContext> mainContext_;
    std::string currentEventName_;
    std::shared_ptr<const std::vector<ScriptInstruction>> currentProgram_;
    std::shared_ptr<const ScriptClipList> extraHolder_;
    std::unique_ptr<ScriptContextSnapshot> suspendedEvent_;
    bool processingEnabled_ = false;
    std::string pendingEvent_;
    eng::Ref<eng::Object> eventOwner_;
};

}  // namespace game
