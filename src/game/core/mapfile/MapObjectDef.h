#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// One object of a map's object layer as the field reads it: built with the object's id, then the object's
// custom properties set any field below by its name (see Properties), then the decoder fills in the
// placement. The field objects read it when they are set up.
struct MapObjectDef {
    static constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

    MapObjectDef() = default;
    explicit MapObjectDef(std::int32_t id) : objectId(id) {}

    std::int32_t objectId = 0;
    std::int32_t type = 0;
    std::optional<std::int32_t> directionFlags;
    std::optional<std::int32_t> optionalValue;
    std::int32_t kindMasterId = 0;
    std::int32_t masterId = 0;
    std::int32_t linkId = 0;
    std::int32_t nameValue = 0;
    std::int32_t cellValue = 0;
    std::optional<bool> initialSwitch;
    std::int32_t initialNumber = 0;
    bool reuseView = false;
    bool highlight = false;
    bool pinToOrigin = false;
    std::optional<bool> cellLayerFlag;
    // The object kind's own flag is set when both of these are.
    bool flagPairA = false;
    bool flagPairB = false;
    // Switches the field object kinds read; each is on unless the map file turns it off.
    bool enabledA = true;
    bool enabledB = true;
    bool enabledC = true;
    bool enabledD = true;
    bool enabledE = true;
    bool enabledF = true;
    std::string baseIdList;
    std::int32_t copyA = 0;
    std::int32_t copyB = 0;
    std::int32_t copyC = 0;
    std::int32_t copyD = 0;
    std::int32_t copyE = 15;
    std::int32_t copyF = 0;
    // Set by the decoder: the position relative to the map origin in pixels (file axes), the centre in
    // scene coordinates (z the sorting base of its layer), the size in pixels, the object's name and type.
    eng::Vector2 tilePosition;
    eng::Vector3 worldPosition;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string mapTextA;
    std::string mapTextB;
    float timeSeconds = 1.0f;
    std::int32_t objectIndex = -1;
    std::string textA;
    // Comma-separated master ids (see IdSetFieldObject).
    std::string idList;
    std::int32_t limitA = kNoLimit;
    std::int32_t limitB = kNoLimit;
    // A walker's speed kind and steps per walk (see WalkerData).
    std::int32_t speedKind = 0;
    std::int32_t stepCount = 0;
    // How the field's movement drives a walker (see WalkerData): its movement kind, the area or route it
    // keeps to, the speed level of its steps, the seconds between moves, the steps per move and the flags.
    std::int32_t movementKind = 0;
    std::int32_t moveAreaId = 0;
    std::int32_t speedLevel = 0;
    // A route's anchor: the id of the map object its points are re-anchored at (0: none).
    std::int32_t anchorObjectId = 0;
    float moveInterval = 0.0f;
    std::int32_t stepsPerMove = 1;
    bool turnBack = false;
    bool stepping = false;
    bool fixedFacing = false;
    bool alwaysActive = false;
    bool givesWay = false;
    bool randomStart = false;
    // Set by the decoder: a route's vertices relative to the object (x right, y down), closed or open.
    std::vector<eng::Vector2> polygon;
    std::vector<eng::Vector2> polyline;

    // Further values the field object data takes by kind of object (see FieldObjectData's family).
    std::int32_t countValue = 1;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::int32_t valueD = 0;
    std::int32_t targetMapId = 0;
    std::int32_t entryPoint = 0;
    // What a map link plays before its map change: "door", "stairs" or "warp" (empty: the change at once), or
    // "fade" (no map change: the player moved on the same map to the tile valueA, valueB behind a black
    // fade).
    std::string linkAction;
    // Below 0: the object's own mode (2 while active).
    std::int32_t modeValue = -1;
    std::optional<bool> activeFlag;
    std::optional<bool> turnFlag;
    std::optional<bool> visibleFlag;
    std::optional<bool> fixedFlag;
    bool talkFlag = false;
    bool lockFlag = false;
    bool variantFlag = false;
    bool drawFlag = false;
    bool markFlag = false;
    bool eventFlag = false;
    // Drawn upright over the tilted view's ground, and parked out of the tilted view.
    bool perspectiveFlag = false;
    bool parkedFlag = false;
    // Set off by the player standing on it at the end of a step; touchableAgain: touchable again once the
    // touch pass has started a boarding object's event.
    bool touchable = false;
    bool touchableAgain = false;
    // Started by contact: the object's event starts when the player stands still on its tile or beside it
    // (the builder gives the object's actor a contact tracker).
    bool contact = false;
    std::string textB;
    std::string textC;
    std::string textD;
    // A still object's six slicing values (its tiled width and height are limitA and limitB).
    std::int32_t slice1 = 0;
    std::int32_t slice2 = 0;
    std::int32_t slice3 = 0;
    std::int32_t slice4 = 0;
    std::int32_t slice5 = 0;
    std::int32_t slice6 = 0;
    // What confirming in front of the object (or touching it) starts: the trigger kind (one of the field's
    // trigger kind names; empty: nothing), its script names, the frames it waits first and a layer mode.
    std::string triggerKind;
    std::string scriptName;
    std::string secondScriptName;
    std::int32_t triggerDelay = 0;
    std::int32_t layerMode = 0;
    // A script flag that opens the object (a gate): packed as the field's flag conditions count from FlagA0
    // (the index in the low 8 bits, the flag quarter above them; 10 is FlagA0 10); 0 for none. While the flag
    // is set the object is hidden, so it neither shows nor blocks the way.
    std::int32_t openFlag = 0;
    // What a pickup object (trigger kind "pickup") holds: the catalogue record given, its amount, and the
    // map flag (kind 0) that records the object opened.
    std::int32_t pickupId = 0;
    std::int32_t pickupAmount = 0;
    std::int32_t mapFlagId = 0;
    // The object's events for the map actions that check it (see FieldObjectData): two field event record
    // ids (positive when the object has that event) and the condition value (0 for an unconditional event).
    std::int32_t eventIdA = 0;
    std::int32_t eventIdB = 0;
    std::int32_t conditionValue = 0;
    // Set by the builder: the object the map object stands for and an object linked to it.
    eng::Ref<eng::Object> sourceRef;
    eng::Ref<eng::Object> linkedObject;
    // An asset the object kind passes on to its field object.
    eng::Ref<eng::Object> linkedAsset;

    // The text key of the master record `masterId` names, and the same in lower case (ASCII rule). Throws
    // eng::KeyNotFoundException naming the id when no master record has it.
    void GetMasterName(std::string& name, std::string& lowerName) const;
    void GetMasterNameOnly(std::string& name) const;

    static const PropertyTable<MapObjectDef>& Properties();
};

}  // namespace game
