#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Seam.h"

namespace eng {
class GameObject;
}

namespace game {

class FieldEventHost;
class FieldLoaderHost;
class IBattleScriptHost;
class IEventObjectProvider;
class IEventScriptProvider;
class MapTransferHandler;

// What the commands read and ask of the event manager, which sits above them: whether the message window
// may be used, whether the running event manages the party, the field's script and object providers, the
// call of another event, the end kind, the object id a save aligns the player with, the placing of the
// loaded object contexts, the field's event host, its one-shot timers, its screen root and the battle host it
// holds. The event manager fills every member while it lives; without it messages are not ready, no event
// manages the party, there are no providers, no field host and no battle host, no event can be called, and
// the end kind, the placing and the timers go nowhere. The map-ready flag and the map transfer handler:
// without the manager the map is not ready and no handler takes a transfer.
struct EventCommandSeams : Seam<EventCommandSeams> {
    std::function<bool()> isMessageReady;
    std::function<bool()> isPartyManaged;
    std::function<IEventScriptProvider*()> scriptProvider;
    std::function<IEventObjectProvider*()> objectProvider;
    // EventManager::CallEvent (name, suspend the caller, keep the contexts).
    std::function<bool(const std::string&, bool, bool)> callEvent;
    std::function<void(std::int32_t)> setEndKind;
    // -1010 while the running event's third option is set, else the leader's party object id.
    std::function<std::int32_t()> leaderObjectId;
    // EventManager::PlaceObjectScripts: entry i places loaded object context i + 1 (0 makes it idle).
    std::function<void(const std::vector<std::int32_t>&)> placeObjectScripts;
    // The field's event host the manager holds (it fires the map's events by name); null without a field.
    std::function<FieldEventHost*()> fieldHost;
    // The object the field's map loading registered (FieldLoaderHost); null without a field.
    std::function<FieldLoaderHost*()> loaderHost;
    // EventManager::AddTimer: the action runs once after the seconds, whether the script still runs or not.
    std::function<void(double, std::function<void()>)> addTimer;
    // The battle host the manager holds while a battle runs; null outside a battle.
    std::function<IBattleScriptHost*()> battleHost;
    // The event manager's own object: the screen fades find their tint overlay under it (inactive children
    // too). Null without a manager.
    std::function<eng::GameObject*()> screenRoot;
    // --- the map transfer and field object event commands ---
    // The event manager's MapReady flag (the field's map is entered and scripts may move the player), and
    // the field's map transfer handler (null without a field).
    std::function<bool()> isMapReady;
    std::function<MapTransferHandler*()> mapTransferHandler;

    bool MessageReady() const { return isMessageReady && isMessageReady(); }
    bool PartyManaged() const { return isPartyManaged && isPartyManaged(); }
    IEventScriptProvider* ScriptProvider() const { return scriptProvider ? scriptProvider() : nullptr; }
    IEventObjectProvider* ObjectProvider() const { return objectProvider ? objectProvider() : nullptr; }
    bool CallEvent(const std::string& name, bool suspendCaller, bool keepContexts) const {
        return callEvent && callEvent(name, suspendCaller, keepContexts);
    }
    void SetEndKind(std::int32_t kind) const {
        if (setEndKind)
            setEndKind(kind);
    }
    void PlaceObjectScripts(const std::vector<std::int32_t>& objectIds) const {
        if (placeObjectScripts)
            placeObjectScripts(objectIds);
    }
    void AddTimer(double seconds, std::function<void()> action) const {
        if (addTimer)
            addTimer(seconds, std::move(action));
    }
    FieldEventHost* FieldHost() const { return fieldHost ? fieldHost() : nullptr; }
    FieldLoaderHost* LoaderHost() const { return loaderHost ? loaderHost() : nullptr; }
    IBattleScriptHost* BattleHost() const { return battleHost ? battleHost() : nullptr; }
    eng::GameObject* ScreenRoot() const { return screenRoot ? screenRoot() : nullptr; }
    bool MapReady() const { return isMapReady && isMapReady(); }
    MapTransferHandler* TransferHandler() const {
        return mapTransferHandler ? mapTransferHandler() : nullptr;
    }
    std::int32_t LeaderObjectId() const { return leaderObjectId ? leaderObjectId() : -1001; }
};

}  // namespace game
