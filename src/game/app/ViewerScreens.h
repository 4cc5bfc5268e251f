#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class CatalogueScreen;
class GalleryScreen;
namespace setup {
class OverrideFlags;
}  // namespace setup

// The viewer screens the host's --viewer opens over the title, built by code on a canvas of their own: the
// gallery and the pointer catalogue of the sample's foes (the name list beside the picture grid or the page,
// each entry obtained as the collection progress of the system data says). The holder owns the entries and
// counts what the screen passed back. Main thread only.
class ViewerHost : public eng::MonoBehaviour {
public:
    static constexpr std::array<const char*, 5> kNames{"gallery", "records", "items", "zoom", "catalogue"};

    std::string name;
    eng::Ref<GalleryScreen> gallery;
    eng::Ref<CatalogueScreen> catalogue;
    std::vector<std::unique_ptr<setup::OverrideFlags>> entries;
    std::vector<std::string> decided;
    std::int32_t backs = 0;
    // The sounds the screen played since the last stage line.
    std::vector<std::int32_t> sounds;

    // Whether the name is one of kNames, and whether this build opens it (the gallery only, so far).
    static bool IsViewerName(const std::string& name);
    static bool CanOpen(const std::string& name) { return name == "gallery" || name == "catalogue"; }
    // The named viewer opened on a canvas root of its own; null (and the problem written) for a viewer this
    // build cannot open yet.
    static ViewerHost* Open(const std::string& name, std::string& problem);
    // The screen's state in one line: its entries, what is obtained, the cursors, decides and backs.
    std::string Describe() const;

    std::string TypeName() const override { return "ViewerHost"; }

    // One log line of the screen's state whenever a sound played (a move, a decide, a refusal or back).
    void Update() override;
    void OnDestroy() override;

private:
    static void OpenCatalogue(ViewerHost* host, eng::GameObject* root,
                              std::vector<setup::OverrideFlags*> shown);
};

}  // namespace game
