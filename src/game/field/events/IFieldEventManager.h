#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Seam.h"

namespace game {

class FieldEventHost;
class IEventListener;
class IEventObjectProvider;
class IEventScriptProvider;
class MapTransferHandler;
class FieldLoaderHost;

// The event manager as the field calls it: the field registers its roles and its event host, starts events
// (its trigger is the listener), keeps the pending event and tells the manager when the map is ready. The
// event manager (above the field) implements it and puts itself into FieldEventSeams when it wakes.
class IFieldEventManager {
public:
    virtual ~IFieldEventManager() = default;

    // False, changing nothing, while an event runs or when the start fails (logged); never throws. With no
    // text the pending event starts by name.
    virtual bool StartEvent(const std::optional<std::string>& text, IEventListener* listener,
                            bool manageParty) = 0;
    virtual bool IsEventRunning() const = 0;
    // The script id the running event gives the leader (the leader's look, -1010, while no event says
    // otherwise).
    virtual std::int32_t GetLeaderObjectId() const { return -1010; }
    // The name of the event about to start from its text (empty for none): the log and the prefix test use
    // it.
    virtual void SetCurrentEventName(std::string name) = 0;
    // ScriptException when a name is already pending: clear it first.
    virtual void SetPendingEvent(std::string name) = 0;
    virtual void ClearPendingEvent() = 0;
    virtual bool HasPendingEvent() const = 0;
    virtual void SetMapReady(bool ready) = 0;
    // The solo battle's hand-over: the events get a new owner object (the previous one goes), and the manager
    // keeps the solo mode the solo battle sets. Nothing by default.
    virtual void RenewEventOwner() {}
    virtual void SetSoloMode(std::int32_t /*mode*/) {}
    // The map is about to go: what the event commands hold of its actors (the event timers, the objects
    // faded out by the field object commands) is dropped. Nothing by default.
    virtual void OnMapUnloading() {}

    // Each role is held until its owner clears it (a clear by anything but the held one changes nothing).
    virtual void SetScriptProvider(IEventScriptProvider* provider) = 0;
    virtual void ClearScriptProvider(const IEventScriptProvider* provider) = 0;
    virtual void SetObjectProvider(IEventObjectProvider* provider) = 0;
    virtual void ClearObjectProvider(const IEventObjectProvider* provider) = 0;
    virtual void SetMapTransferHandler(MapTransferHandler* handler) = 0;
    virtual void ClearMapTransferHandler(const MapTransferHandler* handler) = 0;
    virtual void SetFieldHost(FieldEventHost* host) = 0;
    virtual void SetLoaderHost(FieldLoaderHost* host) = 0;
    virtual void ClearLoaderHost(const FieldLoaderHost* host) = 0;
};

// Where the field finds the event manager: null until the manager wakes, and again once it is gone.
struct FieldEventSeams : Seam<FieldEventSeams> {
    IFieldEventManager* manager = nullptr;
};

}  // namespace game
