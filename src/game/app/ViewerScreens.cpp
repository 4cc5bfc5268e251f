/*
 * Opens a named viewer on its own canvas, then reports and tears it down. The name picks an opener
 * from one table, and that opener builds the screen and installs callbacks on the host. From then
 * on, updates turn the noted sounds into log lines, and destruction runs the installed disposers.
 */
#include "game/app/ViewerScreens.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/app/ViewerOpeners.h"
#include "game/core/log/Log.h"
#include "game/field/setup/OverrideFlags.h"

namespace game {

namespace {

// The opener of each viewer name; null for a viewer this build names but does not open yet.
struct ViewerEntry {
    const char* name;
    ViewerOpener open;
};

// The size comes from kNames, so a name added there needs a row here too: a row left out would
// hold a null name, which OpenerOf cannot compare. Rows are found by name, so their order only
// shows in OpenableNames.
constexpr std::array<ViewerEntry, ViewerHost::kNames.size()> kViewers{{
    {"gallery", &OpenGalleryViewer},
    {"records", &OpenRecordsViewer},
    {"items", &OpenItemsViewer},
    {"zoom", &OpenZoomViewer},
    {"catalogue", &OpenCatalogueViewer},
    {"music", &OpenMusicViewer},
    {"map", &OpenMapViewer},
}};

ViewerOpener OpenerOf(const std::string& name) {
    for (const ViewerEntry& entry : kViewers)
        if (name == entry.name)
            return entry.open;
    return nullptr;
}

}  // namespace

bool ViewerHost::IsViewerName(const std::string& name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool ViewerHost::CanOpen(const std::string& name) {
    return OpenerOf(name) != nullptr;
}

std::string ViewerHost::OpenableNames() {
    std::vector<std::string> names;
    for (const ViewerEntry& entry : kViewers)
        if (entry.open != nullptr)
            names.emplace_back(entry.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

ViewerHost* ViewerHost::Open(const std::string& name, std::string& problem) {
    const ViewerOpener open = OpenerOf(name);
    if (open == nullptr) {
        problem = fmt::format("the {} viewer cannot be opened from the host yet", name);
        return nullptr;
    }
    eng::GameObject* root = eng::GameObject::CreateUI("ViewerCanvas");
    root->AddComponent<eng::Canvas>();
    auto* host = root->AddComponent<ViewerHost>();
    host->name = name;
    if (!open(*host, root, problem)) {
        // The host is a component of root and goes with it, so the caller gets null rather than a
        // pointer to it.
        eng::Object::Destroy(root);
        return nullptr;
    }
    return host;
}

std::string ViewerHost::DecidedText() const {
    return decided.empty() ? std::string("none") : fmt::format("{}", fmt::join(decided, ", "));
}

std::string ViewerHost::Describe() const {
    return describe ? describe() : std::string("no screen");
}

void ViewerHost::Update() {
    if (sounds.empty())
        return;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Viewer {}; sounds {}", Describe(), fmt::join(sounds, " ")));
    // Sounds 2 and 4 noted together give one line ending "sounds 2 4"; without the clear it would
    // be written again on every update.
    sounds.clear();
}

void ViewerHost::OnDestroy() {
    for (const auto& dispose : disposers)
        dispose();
    disposers.clear();
    entries.clear();
}

}  // namespace game
