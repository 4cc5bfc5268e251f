#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerRenderer.h"

namespace game {

class FieldEntity;
class FieldMapBuilder;
class MaterialPropertyAnimator;
struct MapTileInfo;
struct TileMapDocument;
struct TileMapMaterialTarget;
struct TileSetMaterialSource;
namespace render {
struct MapLayerSettings;
}  // namespace render

// Per-map drawing data a map view is set up with.
struct MapViewData {
    std::int32_t mapId = 0;
    // Re-reads the drawing data after the object groups changed (counted until the drawing comes).
    void Refresh() { ++refreshCount; }
    std::int32_t refreshCount = 0;
};

// A view's tile state as the field last set it: a tile value, its flag and two further values (the fixed
// view takes three of them).
struct MapViewTileState {
    std::int32_t value = 0;
    bool flag = false;
    std::int32_t second = 0;
    std::int32_t third = 0;
};

// One entry of a view's entry list: its two values and its position (each new position lays it out again).
struct MapViewEntry {
    std::int32_t a = 0;
    std::int32_t b = 0;
    eng::Vector3 position;
    std::int32_t layoutCount = 0;
};

// One of a view's objects as the field sets it by id: two value pairs, a state of three integers, a motion
// of two values (and one more) with the callback its end runs.
struct MapViewObject {
    std::int32_t valueA = 0;
    float amountA = 0.0f;
    std::int32_t valueB = 0;
    float amountB = 0.0f;
    std::array<std::int32_t, 3> state{};
    eng::Vector2 motion;
    std::int32_t motionValue = 0;
};

// One of the four views of the field map the field map controller owns (flat, tilted, by point, fixed): a
// size, the map it is set up with and the follow and offset points the camera rig sends it. A view that draws
// the map's tile layers holds a layer renderer on an object of its own: the view builds it for each map it is
// set up with, moves its window where the rig follows and steps it every frame. Main thread only.
class MapViewLayer : public eng::MonoBehaviour {
public:
    // The renderer that draws the view's tile layers, initialised with the view's size (none: the view draws
    // no tiles). The view destroys its object with its own.
    void SetLayerRenderer(MapLayerRenderer* renderer);
    MapLayerRenderer* GetLayerRenderer() const { return layerRenderer_.get(); }
    // The renderer's scrolling layers and tile animation advance by the frame.
    void UpdateLayerRenderer();
    virtual void SetSize(const eng::Vector2& value) { size_ = value; }
    const eng::Vector2& GetSize() const { return size_; }
    // Takes the map, the builder that holds its layer set and the drawing data (may be none).
    virtual void SetUp(FieldEntity* map, FieldMapBuilder* layerSource, std::shared_ptr<MapViewData> data);
    virtual void FinishSetUp() { ready_ = true; }
    // The camera rig's follow listener: where the rig wanted to be, its shift and whether it clamps.
    virtual void OnFollow(const eng::Vector3& desired, const eng::Vector3& shift, bool unclamped);
    // The camera rig's display point listener.
    virtual void OnOffset(const eng::Vector3& point) { displayPoint_ = point; }
    // Redraws after the player was placed.
    virtual void Refresh() { ++refreshCount_; }
    virtual void ActivateMarkers() { markersActive_ = true; }
    // Turns one of the eight layer entries (an index of the layer name pairs) on or off; other indexes are
    // ignored.
    virtual void SetAnimationFrame(std::int32_t index, bool flag) {
        if (index >= 0 && index < static_cast<std::int32_t>(layerEntries_.size()))
            layerEntries_[static_cast<std::size_t>(index)] = flag;
    }
    bool IsLayerEntryOn(std::int32_t index) const {
        return index >= 0 && index < static_cast<std::int32_t>(layerEntries_.size()) &&
               layerEntries_[static_cast<std::size_t>(index)];
    }
    // The tile state of the view (its four values); the fixed view keeps three (SetTileState3).
    virtual void SetTileState(std::int32_t value, bool flag, std::int32_t second, std::int32_t third) {
        tileState_ = {value, flag, second, third};
    }
    void SetTileState3(std::int32_t value, bool flag, std::int32_t second) {
        tileState_ = {value, flag, second, 0};
    }
    const MapViewTileState& GetTileState() const { return tileState_; }
    // A query of the view's drawing with three values; the view draws nothing of its own yet, so the answer
    // is 0.
    virtual std::int32_t Query(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/) const { return 0; }
    // Destroys the view's game object.
    virtual void Destroy();
    // The view the field shows instead of `other` takes what the field set on it: its tile state, layer
    // entries, follow and display points and whether its markers are on.
    virtual void TakeOver(const MapViewLayer& other);
    // The view's window: its size, the centre it draws around and the offset point (the follow target's
    // display point plus the scroll).
    virtual void SetView(const eng::Vector2& size, const eng::Vector3& centre, const eng::Vector2& offset) {
        viewSize_ = size;
        viewCentre_ = centre;
        viewOffset_ = offset;
    }
    // The area the view draws: its size in world units around the centre (a capture widens it for its scale).
    virtual void UpdateViewArea(const eng::Vector2& size, const eng::Vector3& centre) {
        areaSize_ = size;
        areaCentre_ = centre;
    }
    const eng::Vector2& GetAreaSize() const { return areaSize_; }
    const eng::Vector3& GetAreaCentre() const { return areaCentre_; }
    // The axes on which the view repeats the map.
    virtual void SetLoopFlags(bool x, bool y) {
        loopX_ = x;
        loopY_ = y;
    }
    bool GetLoopX() const { return loopX_; }
    bool GetLoopY() const { return loopY_; }
    const eng::Vector2& GetViewSize() const { return viewSize_; }
    const eng::Vector3& GetViewCentre() const { return viewCentre_; }
    const eng::Vector2& GetViewOffset() const { return viewOffset_; }
    std::int32_t GetTakeOverCount() const { return takeOverCount_; }

    // The entry list: entry `index` takes two values, or a position and is laid out again. Entries are made
    // as the field first names them.
    virtual void SetEntryValues(std::int32_t index, std::int32_t a, std::int32_t b) {
        MapViewEntry& entry = entries_[index];
        entry.a = a;
        entry.b = b;
    }
    virtual void SetEntryOffset(std::int32_t index, const eng::Vector3& position) {
        MapViewEntry& entry = entries_[index];
        entry.position = position;
        ++entry.layoutCount;
    }
    // The entry of the index; null when the field never named it.
    const MapViewEntry* GetEntry(std::int32_t index) const {
        const auto found = entries_.find(index);
        return found != entries_.end() ? &found->second : nullptr;
    }
    // The vector the field passes to every view with a value; the least view keeps the last one.
    virtual void PassVector(const eng::Vector2& vector, float value) {
        passedVector_ = vector;
        passedValue_ = value;
    }
    const eng::Vector2& GetPassedVector() const { return passedVector_; }
    float GetPassedValue() const { return passedValue_; }
    // The width and height the view can show: the smaller of its size and its window (the view's SetView),
    // in whole pixels.
    std::int32_t GetWidthLimit() const;
    std::int32_t GetHeightLimit() const;
    // The view's objects by id: added by the view's set-up; null for an id the view has none of.
    MapViewObject& AddViewObject(std::int32_t id) { return viewObjects_[id]; }
    MapViewObject* FindViewObject(std::int32_t id) {
        const auto found = viewObjects_.find(id);
        return found != viewObjects_.end() ? &found->second : nullptr;
    }
    // The object's motion to (x, y) with its value; the least view draws nothing, so the motion is over at
    // once and the callback runs now.
    virtual void MoveViewObject(MapViewObject& object, const eng::Vector2& motion, std::int32_t value,
                                const std::function<void()>& done) {
        object.motion = motion;
        object.motionValue = value;
        if (done)
            done();
    }

    FieldEntity* GetMap() const { return map_; }
    const std::shared_ptr<MapViewData>& GetData() const { return data_; }
    bool IsReady() const { return ready_; }
    const eng::Vector3& GetFollowPoint() const { return followPoint_; }
    const eng::Vector3& GetDisplayPoint() const { return displayPoint_; }
    std::int32_t GetRefreshCount() const { return refreshCount_; }
    bool AreMarkersActive() const { return markersActive_; }
    // The map's layer effect object the view draws with (none: no effect).
    virtual void SetEffectObject(eng::Component* effect) { effect_ = eng::Ref<eng::Component>(effect); }
    eng::Component* GetEffectObject() const { return effect_.get(); }

private:
    // The renderer takes the map's tile grid, size and loop axes and makes its chunks through the builder's
    // map object factory (a map without tile data builds nothing; without a builder, nothing is built and an
    // error names the map).
    void BuildLayerRenderer(const FieldEntity& map, FieldMapBuilder* builder);

    eng::Ref<MapLayerRenderer> layerRenderer_;
    eng::Vector2 size_;
    FieldEntity* map_ = nullptr;
    std::shared_ptr<MapViewData> data_;
    bool ready_ = false;
    eng::Vector3 followPoint_;
    eng::Vector3 displayPoint_;
    std::int32_t refreshCount_ = 0;
    bool markersActive_ = false;
    std::array<bool, 8> layerEntries_{};
    MapViewTileState tileState_;
    eng::Ref<eng::Component> effect_;
    eng::Vector2 viewSize_;
    eng::Vector3 viewCentre_;
    eng::Vector2 viewOffset_;
    std::int32_t takeOverCount_ = 0;
    eng::Vector2 areaSize_;
    eng::Vector3 areaCentre_;
    bool loopX_ = false;
    bool loopY_ = false;
    std::map<std::int32_t, MapViewEntry> entries_;
    eng::Vector2 passedVector_;
    float passedValue_ = 0.0f;
    std::map<std::int32_t, MapViewObject> viewObjects_;
};

// The view of the flat view mode. It holds the map's layer settings, read from the map's properties when it
// is set up: "layer.<member>" the default parameters, "layer<L>.<member>" the own parameters of floor layer
// L (9 to 12, starting from the defaults), "layer<L>.intensity" its intensity and "layer<L>.animate.<key>"
// (text "from,to,seconds") a property its slot animates back and forth (an animated slot has its own
// parameters, which take the animated values). Every floor layer has its main slot; each is set up on a layer
// material of the view (when the field's camera manager is there) and its animator runs every frame of the
// view. With the settings it also gives the map's tiles their material: the tile set the tile mesh draws
// from names its textures and parameters in its own properties ("tile.textures", a comma-separated list of
// sprite or texture names; "tile.folder", their asset group, the field's tile textures without it;
// "tile.flags", the layout's mirror bits; "tile.<parameter>"), and the tile material, with the tile set's
// texture as its main texture, takes the map's size, those textures and the current tile layout.
class FlatMapView : public MapViewLayer, public MapLayerSlotOwner {
public:
    static constexpr const char* kLayerMaterialShader = "Field/FieldLayer";
    static constexpr const char* kTileMaterialShader = "Field/FieldTiles";

    FlatMapView();
    ~FlatMapView() override;
    std::string TypeName() const override { return "FlatMapView"; }

    void SetUp(FieldEntity* map, FieldMapBuilder* layerSource, std::shared_ptr<MapViewData> data) override;
    // The settings from a map document (its size and properties); a bad animation text is logged naming the
    // property and left out.
    static std::unique_ptr<render::MapLayerSettings> ReadLayerSettings(const TileMapDocument& map);
    // Every slot of the settings set up on a layer material of its own (none before for the odd slots).
    void SetUpSlots();
    // Each animator steps once; run by the field map controller's view update.
    void UpdateLayerAnimators();
    // The layer material of a main slot (null for another slot or before the slots were set up).
    eng::Material* GetSlotMaterial(std::int32_t slot) const;
    const std::vector<std::shared_ptr<MaterialPropertyAnimator>>& GetAnimators() const { return animators_; }
    // What the drawn tile set of a map gives its tile material (none for a map without one).
    static std::optional<TileSetMaterialSource> ReadTileSetSource(const MapTileInfo& tileMap);
    // The map's tile material and what the tiles draw with (null before a map with a drawn tile set).
    eng::Material* GetTileMaterial() const { return tileMaterial_.get(); }
    const TileMapMaterialTarget* GetTileTarget() const { return tileTarget_.get(); }

    render::MapLayerSettings* GetLayerSettings() override { return layerSettings_.get(); }
    void RegisterAnimator(std::shared_ptr<MaterialPropertyAnimator> animator) override;
    void OnSlotFloat(std::int32_t slot, const std::string& name, float value) override;
    void OnSlotColor(std::int32_t slot, const std::string& name, const eng::Color& colour) override;
    // Counted (GetRegisteredMemberCount) while the map's slots are set up.
    void OnMemberRegistered(GroupMember& member) override;
    std::int32_t GetRegisteredMemberCount() const { return registeredMembers_; }
    std::weak_ptr<const void> GetLifetimeToken() const override { return token_; }
    void OnDestroy() override;

private:
    // The animators stop and the slot materials are destroyed.
    void ReleaseSlots();
    // The tile material of the map (a tile set that does not give it one is logged, naming the map).
    void SetUpTileMaterial(const FieldEntity& map);

    std::unique_ptr<render::MapLayerSettings> layerSettings_;
    std::vector<std::shared_ptr<MaterialPropertyAnimator>> animators_;
    std::vector<eng::Ref<eng::Material>> slotMaterials_;
    eng::Ref<eng::Material> tileMaterial_;
    std::unique_ptr<TileMapMaterialTarget> tileTarget_;
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
    std::int32_t registeredMembers_ = 0;
};
// The view of the two perspective view modes.
class TiltMapView : public MapViewLayer {
public:
    std::string TypeName() const override { return "TiltMapView"; }
};
// The view that answers points of the map.
class PointMapView : public MapViewLayer {
public:
    std::string TypeName() const override { return "PointMapView"; }
};
// The second, fixed-size view.
class FixedMapView : public MapViewLayer {
public:
    std::string TypeName() const override { return "FixedMapView"; }
};

}  // namespace game
