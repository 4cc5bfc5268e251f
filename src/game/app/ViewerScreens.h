#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

namespace setup {
class OverrideFlags;
}  // namespace setup

// The viewer screens the host's --viewer opens over the title, built by code on a canvas of their own. Each
// viewer has its opener (ViewerOpeners.h), which builds its screen under the host's root, fills what the
// screen shows from the sample's data and installs the host's describe and dispose steps. The holder owns
// what the screen was given and counts what it passed back. Main thread only.
class ViewerHost : public eng::MonoBehaviour {
public:
    static constexpr std::array<const char*, 7> kNames{"gallery",   "records", "items", "zoom",
                                                       "catalogue", "music",   "map"};

    std::string name;
    // The foe entries the gallery and the catalogue list, owned here.
    std::vector<std::unique_ptr<setup::OverrideFlags>> entries;
    std::vector<std::string> decided;
    std::int32_t backs = 0;
    // The sounds the screen played since the last stage line.
    std::vector<std::int32_t> sounds;
    // The screen's state in one line, installed by the opener.
    std::function<std::string()> describe;
    // Run when the host goes, before the entries are released: the opener's screen let go.
    std::vector<std::function<void()>> disposers;

    // Whether the name is one of kNames, and whether this build opens it.
    static bool IsViewerName(const std::string& name);
    static bool CanOpen(const std::string& name);
    // The names CanOpen accepts, for the host's refusal.
    static std::string OpenableNames();
    // The named viewer opened on a canvas root of its own; null (and the problem written) for a viewer this
    // build cannot open or whose data is missing.
    static ViewerHost* Open(const std::string& name, std::string& problem);
    // The screen's state in one line: its entries, what is obtained, the cursors, decides and backs.
    std::string Describe() const;
    // The decided entries in one text ("none" when nothing was decided).
    std::string DecidedText() const;

    std::string TypeName() const override { return "ViewerHost"; }

    // One log line of the screen's state whenever a sound played (a move, a decide, a refusal or back).
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
