#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class AssetStore;
class GameObject;
}  // namespace eng

namespace game {

// A cut-scene stage described in a data file, so that stages are content: the stage's timeline or
// animation and the children under its root. The asset store builds the stage as a prefab from it.
//
// The file is text, one statement a line; blank lines and lines starting with '#' are skipped:
//   timeline duration=SECONDS          a timeline on the root that plays when the stage is shown
//   animation length=SECONDS           an animator on the root whose scene state lasts that long
//   child NAME [camera] [hidden]       a child of the root, in order: `camera` gives it the stage camera,
//                                      `hidden` makes it inactive (a cue child the timeline shows)
// At most one timeline and one animation; a duration or length must be a number above 0 and at most one
// day. Anything else (an unknown word or setting, a number that does not read, a child named twice, a
// child without a name) is a FormatException naming the file and line.
class CutsceneStageFile {
public:
    // The file of a stage prefab at an address: the address with this extension.
    static constexpr const char* kExtension = ".stage.txt";
    static constexpr double kLongestSeconds = 86400.0;

    struct Child {
        std::string name;
        bool camera = false;
        bool hidden = false;
    };
    struct Description {
        double timeline = 0.0;   // 0: none
        float animation = 0.0f;  // 0: none
        std::vector<Child> children;
    };

    static Description Parse(const std::string& text, const std::string& fileName);
    static void Build(const Description& description, eng::GameObject* root);
    // Parses the text and builds the stage under the root (the fuzz harness's entry).
    static void BuildFromText(eng::GameObject* root, const std::string& text);
    // Registers the prefab builder of the address from its file; FileNotFoundException when the store has
    // no such file, FormatException when it does not read. An address already registered is kept.
    static void Register(const eng::AssetStore& store, const std::string& address);
};

}  // namespace game
