#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

namespace save {
class CloudSaveModeController;
class CloudSyncScreen;
}  // namespace save

// The cloud-save mode as the host's developer option (--cloud-sync) opens it over the title, the game
// naming no menu entry for it: once the cloud screens' prefabs are loaded it builds the top screen on a
// canvas of its own and enters the mode, which reads the remote saves; each time the mode is left it is
// entered again on the next frame, reading them anew. Every caption a popup of the screens shows is written
// once through the line callback as it changes. Main thread only.
class CloudSyncViewer : public eng::MonoBehaviour {
public:
    // The host's line callback for what the screens show.
    std::function<void(const std::string&)> report;

    void Start() override;
    void Update() override;

    // What the host reports at the end: how often the mode was entered, the local slots holding a save, the
    // rows the download compare screen lists and how many captions were shown.
    std::string Describe() const;

    std::string TypeName() const override { return "CloudSyncViewer"; }

private:
    bool PrefabsLoaded() const;
    std::string RemoteRows() const;
    void Enter();
    // Writes the popup caption once when it changes, and that it closed when none is up any more.
    void Watch(const std::string* caption);
    // The compare screens open and the slot windows open over them ("the upload screen, its local slot
    // window listing 22 slots, saved \"File3\""; "no compare screen"), written once when it changes.
    std::string ScreensShown() const;
    void WatchScreens();

    eng::Ref<save::CloudSyncScreen> screen_;
    eng::Ref<save::CloudSaveModeController> mode_;
    bool loading_ = false;
    bool reenter_ = false;
    std::int32_t entered_ = 0;
    std::vector<std::string> shown_;
    std::string lastCaption_;
    std::string lastScreens_;
    // The rows the download compare screen listed while it was last open.
    std::string listed_;
};

}  // namespace game
