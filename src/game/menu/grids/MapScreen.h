#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/grids/MapScreenData.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class KeyGuideBar;
class MapPlaceList;
class MapScreenHeader;
class MapScreenView;

// The map screen: the map picture with its markers, the list of places and entries with its detail panel,
// a header and a key guide. States 0 closed and 1 open; the list's cursor lights the selected row's
// markers; Cancel or the second option closes it (sound 902). Its presenter opens it with the data and
// polls `active`. Main thread only.
class MapScreen : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    static constexpr std::int32_t kCloseSound = 902;

    void Initialize();
    // The picture may be null (it never loaded): the map shows without it.
    void Open(eng::Sprite* sprite, const MapScreenData& data);
    // Each frame, from the presenter (not the engine's per-frame call, so the presenter decides when the
    // screen runs).
    void Tick();
    void Close();
    void OnRowSelected(std::int32_t id, bool kind);
    std::int32_t CurrentState() const { return states_.CurrentKey(); }

    bool active = false;
    // Prefab settings.
    eng::Ref<MapScreenHeader> header;
    eng::Ref<MapScreenView> view;
    eng::Ref<MapPlaceList> placeList;
    eng::Ref<eng::GameObject> extraPart;
    eng::Ref<KeyGuideBar> keyGuide;

    std::string TypeName() const override { return "MapScreen"; }

private:
    void BuildKeyGuide();
    void OnEnterClosed();
    void OnEnterOpen();
    void OnUpdateOpen();
    const void* FindCurrentEntry() const;
    void HideParts();

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kClosed;
    MapScreenData data_;
    std::vector<std::shared_ptr<const MapScreenEntry>> entries_;
    std::shared_ptr<const MapScreenPlace> currentPlace_;
    std::vector<std::shared_ptr<const MapScreenPlace>> places_;
    eng::Ref<eng::Sprite> sprite_;
    bool initialized_ = false;
};

}  // namespace game
