#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// The sample game's start-up notice prefab, built from its description (ui/startup_notice.json): a notice
// sequence with one entry per described notice, each a text shown for its languages.
class SampleNoticePrefab {
public:
    static constexpr const char* kDescriptionAddress = "ui/startup_notice";

    SampleNoticePrefab() = delete;

    // Registers the builder under the registry's address of the notice prefab (nothing when the registry
    // lacks it) and the copiers of the notice components.
    static void Register();
    // Builds the prefab on the root; a description that does not read is a FormatException naming it.
    static void Build(eng::GameObject* root);
};

}  // namespace game
