#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The field's actors as the event manager reaches them, by object id: 0 and above map objects, -1001 to
// -1005 the party members' actors by present-member index (-1001 - k), -1010 the player's actor, -1020 the
// companion actor, -1 to -1000 a character by number (-id). The field map controller registers itself in
// the event manager; the object commands add the operations they call.
class IEventObjectProvider {
public:
    virtual ~IEventObjectProvider() = default;

    // The actor's game object; null when there is none.
    virtual eng::GameObject* GetObject(std::int32_t id) = 0;
    // The player actor's game object; null when there is none.
    virtual eng::GameObject* GetPlayerObject() = 0;
    // The object an event falls back on when it names none (object id 0 of a command): the player's actor
    // until the field answers otherwise.
    virtual eng::GameObject* GetDefaultObject() { return GetPlayerObject(); }
    // -1010 resolved to the id of the actor that shows the player now; any other id unchanged.
    virtual std::int32_t ResolveObjectId(std::int32_t id) = 0;
    // The party object id (-1001 - k) of a character by number; -1 when the character is not in the party.
    virtual std::int32_t GetPartyObjectId(std::int32_t characterNumber) = 0;
    // Shows or hides the actor, fading over the seconds (0: at once); nothing when there is none.
    virtual void Show(std::int32_t id, float seconds) = 0;
    virtual void Hide(std::int32_t id, float seconds) = 0;
    // Sorts the object again after its layer changed and refreshes its display.
    virtual void RefreshDrawOrder(eng::GameObject& object) = 0;
    // The target actor takes the source actor's place, facing and motion; nothing when either is missing.
    virtual void TakePlaceOf(std::int32_t targetId, std::int32_t sourceId) = 0;
    // Binds the actor to the player (it follows the player's moves during the event).
    virtual void BindToPlayer(std::int32_t id) = 0;

    // --- the split party's groups, as the split-party commands and the binding lists move them ---
    // Puts a group's proxy actor (-1030 - group) at the local position facing the direction flags; with keep
    // depth false its display depth is taken from the map at that place. Nothing until the field answers it.
    virtual void PlaceProxy(std::int32_t /*id*/, const eng::Vector3& /*position*/, std::int32_t /*direction*/,
                            bool /*keepDepth*/) {}
    // The local position of a map tile; the tile itself until the field answers it.
    virtual eng::Vector3 TileToPosition(std::int32_t x, std::int32_t y) {
        return eng::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f};
    }
    // The view jumps to the local position at once.
    virtual void SnapViewTo(const eng::Vector3& /*position*/) {}
    // The two refreshes an actor gets after a script moved it (its draw order, then its look).
    virtual void RefreshActorA(eng::GameObject& /*actor*/) {}
    virtual void RefreshActorB(eng::GameObject& /*actor*/) {}
    // The character number the field has selected (a group's leader picked on the map); 0 for none.
    virtual std::int32_t GetSelectedCharacterNumber() { return 0; }

    // --- the object-script and field provider commands ---------------------------------------------------
    // The two control switches an event's object scripts turn off while they run; a value set on an object
    // (id, key, flag); the target by one value or by a pair. Kept as the last value until the field's
    // own feature takes them up.
    virtual void SetControlA(bool /*enabled*/) {}
    virtual void SetControlB(bool /*enabled*/) {}
    virtual void SetObjectValue(std::int32_t /*id*/, std::int32_t /*key*/, bool /*flag*/) {}
    virtual void SetTargetSingle(std::int32_t /*value*/) {}
    virtual void SetTargetPair(std::int32_t /*value*/, std::int32_t /*mode*/) {}
    // The field view's option 33, which a field event switches on; kept as the last value until the field's
    // own feature takes it up.
    virtual void SetOption33(bool /*on*/) {}
    // A field event object whose event is of kind 5 goes back to its start: its two state flags cleared,
    // display state 5 and its event entry handed back to the map objects; one of another kind keeps its
    // state. Nothing until the field answers it.
    virtual void ResetKind5Event(eng::GameObject& /*eventObject*/) {}
};

}  // namespace game
