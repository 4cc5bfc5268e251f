/*
 * Keeps the newest log lines in a queue and rebuilds one joined text from all of them after each
 * change, then scrolls to its end.
 */
#include "game/ui/debug/LogListView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Gui.h"
#include "game/core/UiExtensions.h"

namespace game {

void LogListView::Start() {
    scrollRect->set_verticalNormalizedPosition(0.0f);
    if (copyButton)
        copyButton->onClick.AddListener([this] { CopyToClipboard(); });
}

void LogListView::AddLine(std::string_view line) {
    if (!gameObject()->activeSelf())
        return;
    lines.emplace_back(line);
    Trim();
    Refresh();
}

void LogListView::SetVisible(bool visible) {
    UiExtensions::SetComponentActive(this, visible);
}

void LogListView::Clear() {
    lines.clear();
    Refresh();
}

void LogListView::Trim() {
    // One removal is enough for AddLine, which appends a single line before it: the 257th line
    // pushes out the first, leaving 256.
    if (lines.size() > kCapacity)
        lines.pop_front();
}

void LogListView::Refresh() {
    std::string shown;
    for (const std::string& line : lines) {
        shown += line;
        shown += '\n';
    }
    text->set_text(std::move(shown));
    scrollRect->set_verticalNormalizedPosition(0.0f);
}

void LogListView::CopyToClipboard() {
    eng::GUIUtility::set_systemCopyBuffer(text->text());
}

}  // namespace game
