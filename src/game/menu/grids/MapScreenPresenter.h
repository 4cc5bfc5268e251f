#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/menu/grids/MapScreenData.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class MapScreen;

// Hosts the map screen on the UI scene's managers: the first Show loads its prefab (`ui_popup_panels` /
// `map_screen`) and the detail panel's icon set, makes the screen under the parent and initialises it.
// Show waits for the data's map picture and then opens the screen; each frame it steps the open screen and,
// once it has closed, runs the caller's callback once. A picture that fails to load, or whose load never
// started, ends the wait with one line naming its group and name, and the map opens without it. While it
// lives, the event commands open a map by name through MapScreenSeams, with the data `mapSource` gives.
// Main thread only.
class MapScreenPresenter : public MonoSingleton<MapScreenPresenter> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "map_screen";

    using MapSource = std::function<std::optional<MapScreenData>(const std::string& map)>;

    // Scene settings: where the screen goes, and the data of a map by name (none: no data for it).
    eng::Ref<eng::GameObject> parent;
    MapSource mapSource;
    // The prefab the detail panel copies its icon set from, loaded with the screen's.
    std::string iconSetGroup;
    std::string iconSetName;

    // Nothing while a map is shown or awaited. The callback runs once the screen has closed.
    void Show(MapScreenData data, std::function<void()> callback);
    // The named map's data from the source, shown; false (with a line naming the map) when there is none.
    bool ShowMap(const std::string& map);
    void Update() override;
    bool IsBusy() const { return busy_; }
    // From Show until the callback has run.
    bool IsShowing() const { return showing_; }
    MapScreen* screen() const { return screen_.get(); }

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "MapScreenPresenter"; }

private:
    eng::Routine ShowRoutine();
    void OpenScreen(eng::Sprite* sprite);
    eng::Sprite* TakePicture() const;

    eng::Ref<MapScreen> screen_;
    MapScreenData data_;
    std::function<void()> callback_;
    bool busy_ = false;
    bool showing_ = false;
    bool failed_ = false;
};

}  // namespace game
