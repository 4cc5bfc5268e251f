#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

// A scrolling list of the newest 256 text lines, shown together in one text with a line feed after each,
// and a button that copies that text to the clipboard. The debug overlay holds one and hands it to battles
// as their log. A line given while the view's own object is inactive is dropped. Main thread only.
class LogListView : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kCapacity = 256;

    // Scrolls to the bottom and lets the copy button copy (the overlay also calls it itself).
    void Start() override;

    void AddLine(std::string_view line);
    void SetVisible(bool visible);
    void Clear();
    // Drops the oldest line while more than 256 are kept; the text is not refreshed.
    void Trim();
    // Rewrites the text from the lines and scrolls to the bottom.
    void Refresh();
    void CopyToClipboard();

    const std::string& GetText() const { return text->text(); }

    std::deque<std::string> lines;
    // Scene settings: the scroll view and the text are required, the copy button may be absent.
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Button> copyButton;
};

}  // namespace game
