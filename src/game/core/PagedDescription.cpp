/*
 * Splits a text into lines and cycles through them on a coroutine run by another component. ShowOn
 * resets the lines, shows the first and starts Cycle, which shares lines_ and lineIndex_ with the
 * other methods. Changes made between its steps therefore affect the running routine.
 */
#include "game/core/PagedDescription.h"

#include "engine/core/MonoBehaviour.h"

namespace game {

void PagedDescription::SetText(const std::string& text) {
    lines_.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // A trailing line feed yields a final empty line: "a\n" becomes "a" and "".
        lines_.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    lineIndex_ = 0;
}

void PagedDescription::ShowOn(eng::MonoBehaviour& owner, const std::string& text, float seconds,
                              const std::function<void(const std::string&)>& show) {
    SetText(text);
    if (show)
        show(CurrentLine());
    if (!owner.isActiveAndEnabled())
        return;
    if (running_)
        owner.StopCoroutine(routine_);
    routine_ = owner.StartCoroutine(Cycle(seconds, show));
    running_ = true;
}

void PagedDescription::Clear() {
    lines_.clear();
    lineIndex_ = 0;
}

std::string PagedDescription::CurrentLine() const {
    return static_cast<std::size_t>(lineIndex_) < lines_.size() ? lines_[static_cast<std::size_t>(lineIndex_)]
                                                                : std::string();
}

eng::Routine PagedDescription::Cycle(float seconds, std::function<void(const std::string&)> show) {
    if (lines_.empty())
        co_return;
    while (true) {
        co_yield eng::WaitForSeconds{seconds};
        // Checked again after the wait, because Clear may have emptied the list meanwhile.
        if (lines_.empty())
            co_return;
        // Wraps at the end: with three lines the index goes 0, 1, 2, 0.
        lineIndex_ = lineIndex_ + 1 >= static_cast<std::int32_t>(lines_.size()) ? 0 : lineIndex_ + 1;
        const std::string& line = lines_[static_cast<std::size_t>(lineIndex_)];
        if (!line.empty() && show)
            show(line);
    }
}

}  // namespace game
