// The debug launcher's settings line: a memo, the window width and the height joined by '|'.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/system/debug/LauncherSettings.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    constexpr std::int32_t kStartWidth = 1920;
    constexpr std::int32_t kStartHeight = 1080;
    const game::LauncherSettings settings = game::LauncherSettings::Read(text, kStartWidth, kStartHeight);
    // A line that does not read keeps the start size; the memo is always the text before the first '|'.
    if (settings.problem && (settings.width != kStartWidth || settings.height != kStartHeight))
        std::abort();
    if (settings.memo != text.substr(0, text.find(game::LauncherSettings::kSeparator)))
        std::abort();
    // What reads is written back to a line that reads the same (for a memo without the separator).
    if (!settings.problem) {
        const game::LauncherSettings again = game::LauncherSettings::Read(
            game::LauncherSettings::Format(settings.memo, settings.width, settings.height), 0, 0);
        if (again.problem || again.width != settings.width || again.height != settings.height ||
            again.memo != settings.memo)
            std::abort();
    }
    return 0;
}
