#pragma once

#include <cstddef>
#include <optional>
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
    // "boot, title, ..., arrival".
    static std::string_view NameList();
};

}  // namespace game
