#pragma once

#include <string>

namespace game {

// The caption that names the site under the chart's pointer: idle (0), showing a text (1) or hiding (2, for
// one update, after which it is idle and empty). Main thread only.
class ChartSiteCaption {
public:
    static constexpr int kIdle = 0;
    static constexpr int kShowing = 1;
    static constexpr int kHiding = 2;

    void Show(const std::string& text);
    // A caption that shows starts hiding; otherwise nothing changes.
    void Hide();
    void Update();
    void Release();

    int GetState() const { return state_; }
    const std::string& GetText() const { return text_; }

private:
    int state_ = kIdle;
    std::string text_;
};

}  // namespace game
