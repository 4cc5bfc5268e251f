#pragma once

#include <cstdint>

namespace game {

class ScriptException;
class ScriptWarningException;

// How a running event ended, as the commands set it and the listener receives it.
enum class EventEndKind : std::int32_t {
    kEndedNormally = 0,
    kMapChangeById = 1,
    kMapChangeToPrepared = 2,
    kSlotScreenOpened = 5,
    kEndedWithKind6 = 6,
};

// Receives the end of the event it started (the field's event trigger, a battle's do-nothing listener):
// OnEnded once when the event is over, OnError when a script error stopped it (no OnEnded then), OnWarning
// for each reported problem of a running event.
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) = 0;
    virtual void OnError(const ScriptException& error) = 0;
    virtual void OnWarning(const ScriptWarningException& warning) = 0;
};

// A listener that does nothing (a battle's events report to nobody).
class NullEventListener : public IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override {}
    void OnError(const ScriptException&) override {}
    void OnWarning(const ScriptWarningException&) override {}
};

}  // namespace game
