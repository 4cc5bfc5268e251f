#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace eng {
class MonoBehaviour;
}

namespace game {

// A description shown a line at a time: the text split at its line feeds, the line shown now, and the
// routine that turns to the next line (back to the first after the last) every so many seconds, showing it
// unless it is empty. The battle windows hold one each and run the routine on themselves. Main thread only.
class PagedDescription {
public:
    // Splits the text (an empty text is one empty line) and goes back to the first line.
    void SetText(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    std::int32_t lineIndex() const { return lineIndex_; }
    // The line shown now; empty without lines.
    std::string CurrentLine() const;
    // Ends at once without lines; otherwise never ends by itself: waits, turns a line, shows it through
    // show when it is not empty, and waits again.
    eng::Routine Cycle(float seconds, std::function<void(const std::string&)> show);
    // SetText, the first line through show, and, while the owner is active and enabled, the turning on the
    // owner (the turn started for the text before is stopped first, so one turn runs at a time).
    void ShowOn(eng::MonoBehaviour& owner, const std::string& text, float seconds,
                const std::function<void(const std::string&)>& show);
    // No lines: a running turn ends at its next step.
    void Clear();

private:
    std::vector<std::string> lines_;
    std::int32_t lineIndex_ = 0;
    eng::Coroutine routine_;
    bool running_ = false;
};

}  // namespace game
