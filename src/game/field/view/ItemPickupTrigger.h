#pragma once

#include <cstdint>
#include <string>

#include "game/field/view/FieldTrigger.h"

namespace game {

class FieldObjectData;

// The trigger of a map object that holds an item or money (a chest, a pouch). Its task is the pickup
// routine, a treasure's opening (MapObjectActionRoutines::TreasureOpen): an object whose map flag is on
// plays the opened script only; otherwise the open sound plays (loaded first when it is not), the gain is
// checked against the party's caps, handed to the party data, announced with the object's script and the
// object's map flag is set once the announcement is over. A gain that would pass a cap is not given and the
// flag stays off, so the object can be opened again once the party has room; the limit script follows the
// object's script instead.
//
// The object data carries the pickup: the catalogue record (ContentRecord: text 0 the name's message key,
// int 2 the kind, 1-3 an item, 4 an item named twice, 5 money), the amount and the map flag id (flag
// kind 0). The open and limit script names come from the message alias table (Table72Record): text 1 of
// the first row whose text 0 is kOpenScriptKey or kLimitScriptKey.
class ItemPickupTrigger : public FieldTrigger {
public:
    static constexpr const char* kOpenScriptKey = "field.pickup.open_script";
    static constexpr const char* kLimitScriptKey = "field.pickup.limit_script";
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

    // Reads the two script names from master data (empty when no row names them).
    ItemPickupTrigger(FieldSceneOwner* sceneHost, FieldEventHost* eventRunner, FieldMapQueries* mapQueries);

    // The task becomes the pickup routine over the actor (skipStateChange: the message sequence leaves
    // the scene host's state alone; flagB is passed on to the routine and not read).
    void Start(FieldActor* actor, bool skipStateChange, bool flagB);
    // The routine body the task runs; it ends when its sequences have.
    TaskPtr CreateRoutine(FieldActor* actor, bool skipStateChange, bool flagB);

    // For an object already opened: [event state, open script, walking again], run on the scene host.
    TaskPtr BuildOpenSequence(FieldActor* actor);
    // Fills the message variables by the record's kind, then [event state unless skipped, the object's
    // script (flag 1 unless exceeds), the limit script when exceeds, walking again], run on the scene host.
    TaskPtr BuildMessageSequence(FieldActor* actor, const FieldObjectData& data, bool skipStateChange,
                                 bool exceeds);
    // Money: the cap is less than money + amount. An item: the cap is less than the owned count (0 when
    // the party owns none) + amount. A record missing from master data logs an error naming it: false.
    static bool WouldExceedLimit(const FieldObjectData& data);
    // Walking again (scene host state 3); true.
    bool ReturnToWalk();

    const std::string& GetOpenScriptName() const { return openScriptName_; }
    const std::string& GetLimitScriptName() const { return limitScriptName_; }

private:
    std::string openScriptName_;
    std::string limitScriptName_;
};

}  // namespace game
