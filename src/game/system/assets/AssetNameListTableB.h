#pragma once

#include <string>
#include <vector>

namespace game {

// The asset-name lists of the viewer screens: the registry groups their screens take their assets from and
// two fixed groups every viewer needs. The viewer set's root starts its loads when the set starts and
// releases them when it goes. The viewer screens' own groups come with those screens; until then only the
// fixed groups are listed. One per engine; main thread only.
class AssetNameListTableB {
public:
    static constexpr const char* kFixedGroupA = "viewer_common";
    static constexpr const char* kFixedGroupB = "viewer_icons";

    static AssetNameListTableB& Instance();

    // Every group, in load order.
    std::vector<std::string> Groups() const;
    // Starts loading every asset of every group (as text assets; groups the registry lacks are skipped).
    void StartLoads();
    // Every group the registry knows is loaded.
    bool IsLoaded() const;
    // Unloads what StartLoads asked for.
    void Release();
    bool IsStarted() const { return started_; }

private:
    std::vector<std::string> nameGroups_;
    bool started_ = false;
};

}  // namespace game
