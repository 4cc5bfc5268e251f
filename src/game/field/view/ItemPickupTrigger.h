#pragma once

#include <cstdint>
#include <string>

#include "game/field/view/FieldTrigger.h"

namespace game {

class FieldObjectData;

// The trigger of a map object that holds an item or money (a chest, a pouch). Its task is the pickup
// routine, a treasure's opening (MapObjectActionRoutines::TreasureOpen): an object whose map flag is on
// shows the opened message only; otherwise the open sound plays (loaded first when it is not), the gain is
// checked against the party's caps, handed to the party data, announced with the object's message and the
// object's map flag is set once the announcement is over. A gain that would pass a cap is not given and the
// flag stays off, so the object can be opened again once the party has room; the limit message follows the
// object's message instead. Each message is the field event host's MessageRoutine at the object's place:
// it waits for the player to close it.
//
// The object data carries the pickup: its message key (scriptName), the catalogue record (ContentRecord: text
// 0 the name's message key, int 2 the kind, 1-3 an item, 4 an item named twice, 5 money), the amount and the
// map flag id (flag kind 0). The opened and limit message keys come from the message alias table
// (Table72Record): text 1 of the first row whose text 0 is kOpenMessageAlias or kLimitMessageAlias.
class ItemPickupTrigger : public FieldTrigger {
public:
    static constexpr const char* kOpenMessageAlias = "field.pickup.open_message";
    static constexpr const char* kLimitMessageAlias = "field.pickup.limit_message";
    // The message variables the obtained message reads: the item's name ("{item}"), the name again for
    // texts that name it twice ("{item_second}") and the amount of money ("{number}").
    static constexpr const char* kItemNameVariable = "item";
    static constexpr const char* kSecondItemNameVariable = "item_second";
    static constexpr const char* kAmountVariable = "number";
    // The map flag kind pickups use.
    static constexpr std::int32_t kFlagKind = 0;
    static constexpr std::int32_t kMoneyKind = 5;
    static constexpr std::int32_t kDoubleNameKind = 4;
    // The sound effect an opening plays (the game's fixed open effect).
    static constexpr std::int32_t kOpenSoundId = 14;

    // Reads the two message keys from master data (empty when no row names them).
    ItemPickupTrigger(FieldSceneOwner* sceneHost, FieldEventHost* eventRunner, FieldMapQueries* mapQueries);

    // The task becomes the pickup routine over the actor (skipStateChange: the message sequence leaves
    // the scene host's state alone; flagB is passed on to the routine and not read).
    void Start(FieldActor* actor, bool skipStateChange, bool flagB);
    // The routine body the task runs; it ends when its sequences have.
    TaskPtr CreateRoutine(FieldActor* actor, bool skipStateChange, bool flagB);

    // For an object already opened: [event state, opened message, walking again], run on the scene host.
    TaskPtr BuildOpenSequence(FieldActor* actor);
    // Fills the message variables by the record's kind, then [event state unless skipped, the object's
    // message (closed at its end unless exceeds), the limit message when exceeds, walking again], run on the
    // scene host.
    TaskPtr BuildMessageSequence(FieldActor* actor, const FieldObjectData& data, bool skipStateChange,
                                 bool exceeds);
    // Money: the cap is less than money + amount. An item: the cap is less than the owned count (0 when
    // the party owns none) + amount. A record missing from master data logs an error naming it: false.
    static bool WouldExceedLimit(const FieldObjectData& data);
    // Walking again (scene host state 3); true.
    bool ReturnToWalk();

    const std::string& GetOpenMessageKey() const { return openMessageKey_; }
    const std::string& GetLimitMessageKey() const { return limitMessageKey_; }

private:
    std::string openMessageKey_;
    std::string limitMessageKey_;
};

}  // namespace game
