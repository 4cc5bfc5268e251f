#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One stage of the sample game's scripted playthrough: the name an input script counts its frames from (a
// mark of `eng::InputScript`), what the stage line calls it, what the run waits for, and how many frames
// after the stage before it the run waits before it gives up.
struct PlaythroughStage {
    std::string_view name;
    std::string_view title;
    std::string_view waitsFor;
    int frameLimit = 0;

    // The twelve stages, in the order they are played.
    static const std::vector<PlaythroughStage>& All();
    // The place of the stage of that name in All(), or none.
    static std::optional<std::size_t> Find(std::string_view name);
    // The stage of that name among the twelve (other stage lists reuse them); it must be one of them.
    static const PlaythroughStage& Named(std::string_view name);
    // "boot, title, ..., arrival".
    static std::string_view NameList();
};

// A list of stages one kind of input script plays, by the name its `stages` line gives (the twelve of All()
// are the list of a script without one).
struct PlaythroughStageList {
    std::string_view name;
    std::vector<PlaythroughStage> stages;

    // The place of the stage of that name in the list, or none.
    std::optional<std::size_t> Find(std::string_view stage) const;
    // "boot, title, ...", the stage names in their order.
    std::string NameList() const;
};

}  // namespace game
