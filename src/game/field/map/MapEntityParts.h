#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

class FieldActorView;
class FieldCharacterObject;
class TileAnimation;

// What a built map holds that the map builder makes and the field entity releases: tile groups, the tile
// grid record, the encounter area, the map-object controllers, the root component's held references.
class MapEntityPart {
public:
    virtual ~MapEntityPart() = default;
    virtual void Release() = 0;
};

// The component of a map object of a built map: its map object record, the data object made from it (its
// type copied into dataType), the loop rectangle of its map and its release (once). Refresh shows it again
// after its map was re-entered.
class MapObjectComponent : public eng::MonoBehaviour {
public:
    // Takes the data object and its type.
    virtual void Setup(std::shared_ptr<FieldObjectData> dataObject) {
        data = std::move(dataObject);
        if (data != nullptr)
            dataType = data->kind;
    }
    virtual void Refresh() { ++refreshCount; }
    // Shows the character (a type-5 object; the flag is the builder's).
    virtual void AttachCharacter(std::shared_ptr<FieldCharacterObject> shown, bool flag) {
        character = std::move(shown);
        characterFlag = flag;
    }

    // Puts the object at the position on the layer (the value is its kind's).
    virtual void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t value) {
        placedPosition = position;
        placedLayer = layer;
        placedValue = value;
    }
    // The finishing steps of some types once set up: without a character, after being built or placed.
    virtual void StartWithoutCharacter() {}
    virtual void OnBuilt() {}
    virtual void OnPlaced() {}
    // The actor view it shows (type 11) and the cells it covers (type 1).
    virtual void AttachView(FieldActorView* shownView) { view = shownView; }
    virtual void SetCells(std::vector<std::shared_ptr<TileAnimation>> covered) { cells = std::move(covered); }
    // One of its two optional assets (type 12: slot 0 or 1).
    virtual void SetAsset(std::int32_t slot, eng::Object* asset) {
        assets.at(static_cast<std::size_t>(slot)) = asset;
    }

    std::int32_t dataType = 0;
    std::shared_ptr<FieldObjectData> data;
    eng::Vector3 placedPosition;
    std::int32_t placedLayer = 0;
    std::int32_t placedValue = 0;
    FieldActorView* view = nullptr;
    std::vector<std::shared_ptr<TileAnimation>> cells;
    std::array<eng::Ref<eng::Object>, 2> assets;
    std::shared_ptr<MapObjectDef> record;
    // Left, top, width, height in pixels; zero on an axis the map does not wrap on.
    std::array<float, 4> loopRect{};
    int refreshCount = 0;
    std::shared_ptr<FieldCharacterObject> character;
    bool characterFlag = false;
    // --- touches at the end of the player's steps ---
    // Set off by the player standing on it; the second flag makes a boarding object (kind 9) touchable once
    // the touch pass has started its event.
    bool touchable = false;
    bool touchableAgain = false;
    // An object of the armed kind fires without being stood on while both its arming flags are set and its
    // counter is positive; firing clears the flags.
    bool armable = false;
    bool armFlagA = false;
    bool armFlagB = false;
    std::int32_t armCounter = 0;
    bool IsArmed() const { return armable && armFlagA && armFlagB && armCounter > 0; }
    // Told when a touch set it off.
    virtual void OnTouched() { ++touchCount; }
    int touchCount = 0;
    bool IsReleased() const { return released_; }
    virtual void Release() { released_ = true; }
    std::string TypeName() const override { return "MapObjectComponent"; }

private:
    bool released_ = false;
};

// The map-object component of a data object of type 19 (a collider).
class ColliderMapObject final : public MapObjectComponent {
public:
    static constexpr std::int32_t kDataType = 19;
    std::string TypeName() const override { return "ColliderMapObject"; }
};

}  // namespace game

namespace game {

// A data object made from an id and a type alone (an event entry of the field's own making); its type is
// also its kind. Set up from a definition, it takes the base record's values and the definition's type.
class FieldObjectBase : public FieldObjectData {
public:
    FieldObjectBase() = default;
    FieldObjectBase(std::int32_t objectId, std::int32_t objectType) : type(objectType) {
        id = objectId;
        kind = objectType;
    }
    // Its initialisation from a definition: the id and the type, as the constructor takes them.
    virtual void Initialise(const MapObjectDef& definition) {
        id = definition.objectId;
        type = definition.type;
        kind = definition.type;
    }
    void Setup(const MapObjectDef& definition) override {
        FieldObjectData::Setup(definition);
        type = definition.type;
    }
    std::int32_t type = 0;
};

}  // namespace game
