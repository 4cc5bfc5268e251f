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
    // Builds the prefab on the root from a description's JSON text; a text that does not read (not a notice
    // list, or a setting of the wrong type) is a FormatException naming the description.
    static void BuildFromText(eng::GameObject* root, const std::string& text);
};

}  // namespace game
