#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One named frame animation of a sprite unit's body: the sprite names of its frames (part names of the
// unit's sprite set), and the names a second part of the body plays instead.
struct UnitAnimationDefinition {
    std::string name;
    std::vector<std::string> frames;
    std::vector<std::string> alternateFrames;
};

// The named frame animations of the sprite units' bodies, which the game leaves to its data
// (`battle/unit_animations.json`): `Animations`, objects of `Name`, `Frames` (the sprite names of the frames,
// names of a unit's sprite set) and `AlternateFrames` (those a second body part plays). Read at the start
// of a run into the run's list (Current), which the body animators load; cleared at engine shutdown. Main
// thread only.
class UnitAnimationFile {
public:
    static constexpr const char* kDataAddress = "battle/unit_animations";

    using Definitions = std::vector<UnitAnimationDefinition>;

    // The run's body animations, in the file's order (empty until a file is read).
    static Definitions& Current();
    // The text's animations into the list given, all or nothing. FormatException naming the source and the
    // entry for a text that is no such file, an empty or repeated name, or an empty frame name; the list
    // is then unchanged.
    static void Read(std::string_view text, std::string_view source, Definitions& list);
    // The data folder's file into the list while it holds no animation (a launcher's stay). A
    // missing file is a warning naming it, a file that does not read an error line naming it and the fault;
    // the list then stays empty (the bodies show no frames). True when the file was read.
    static bool LoadInto(Definitions& list);
};

}  // namespace game
