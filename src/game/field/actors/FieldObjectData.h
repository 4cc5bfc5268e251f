#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/mapfile/MapObjectDef.h"

namespace game {

// The typed record of one map object's settings (MapObjectDef), the root of a family with one class per
// kind of object. The map builder makes one with Create<T>, which runs the most derived Setup; each Setup
// first runs its base's and then takes its own members from the settings. The map objects, movement and the
// field view read these members instead of the raw settings.
class FieldObjectData {
public:
    virtual ~FieldObjectData() = default;

    template <class T>
    static std::shared_ptr<T> Create(const MapObjectDef& settings) {
        auto data = std::make_shared<T>();
        data->Setup(settings);
        return data;
    }

    virtual void Setup(const MapObjectDef& settings);

    // True without an id list, else when the list holds the id.
    bool AcceptsId(std::int32_t id) const;
    // The comma-separated decimal ids in order; an empty text gives no list. A piece that is not a whole
    // 32-bit number is a FormatException naming the text, and the list stays as it was.
    void SetIdList(const std::string& text);
    static std::optional<std::vector<std::int32_t>> ParseIdList(const std::string& text);
    // The class name of the record ("none" for no record), for the errors of the actors that need one
    // class of record.
    static std::string TypeNameOf(const FieldObjectData* record);

    std::int32_t id = 0;
    std::int32_t groupValue = 0;
    std::int32_t kind = 0;
    // Direction flags: 1 up, 2 right, 4 down, 8 left; 0 when the settings have none.
    std::int32_t direction = 0;
    std::int32_t extraValue = 0;
    eng::Vector2 pixelPosition;
    bool flagA = false;
    // The settings' seconds at 60 frames a second.
    float durationFrames = 0.0f;
    std::int32_t markerValue = 0;
    eng::Vector2 size;
    eng::Vector3 origin;
    // The object the map object stands for.
    eng::Ref<eng::Object> reference;
    // Draw-on-top flag.
    bool byteValue = false;
    std::optional<std::vector<std::int32_t>> idList;
    // Copy flag.
    bool flagB = false;
    bool flagC = false;
    // Solid flag: present and true.
    bool isEnabled = false;
    // Set by the simple actors from the settings.
    bool flagD = false;
    // The tilted view draws the object upright over its ground; a parked object stands aside from it.
    bool perspective = false;
    bool parked = false;
    // The sorting layer of the object layer the map builder built it from (set after Setup).
    std::int32_t layer = 0;
    // The interaction the object starts (see FieldTrigger): its kind name, script names, the frames it waits
    // first and the layer mode of a layer trigger.
    std::string triggerKind;
    std::string scriptName;
    std::string secondScriptName;
    std::int32_t triggerDelay = 0;
    std::int32_t layerMode = 0;
    // A pickup's catalogue record, amount and map flag id (flag kind 0).
    std::int32_t pickupRecordId = 0;
    std::int32_t pickupAmount = 0;
    std::int32_t mapFlagId = 0;
    // The events the map actions check on a linked object (MapObjectActionRoutines): the field event record
    // ids of its two events (positive when it has that event) and the condition value (0: unconditional).
    std::int32_t eventIdA = 0;
    std::int32_t eventIdB = 0;
    std::int32_t conditionValue = 0;
    // A mover's target and linked object: the map objects its record's valueC and valueD name (0: none).
    std::int32_t moverTargetId = 0;
    std::int32_t moverLinkedId = 0;
    // The point value a map object may carry (three numbers) and its count (0 for none).
    std::optional<std::array<std::int32_t, 3>> pointValue;
    std::int32_t objectCount = 0;
};

}  // namespace game
