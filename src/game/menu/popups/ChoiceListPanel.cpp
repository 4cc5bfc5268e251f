/*
 * Fills a fixed set of prefab rows with the owner's texts and turns row clicks into select or
 * confirm callbacks. Initialize must come first, because it hooks the row buttons and creates the
 * cursor that HandleClick needs. SetTexts then binds each shown row to OnRowClicked, and Open
 * places the cursor and defers Show through a coroutine.
 */
#include "game/menu/popups/ChoiceListPanel.h"

#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/core/DeferredCallRoutine.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/popups/ChoiceRow.h"
#include "game/ui/widgets/HeightFollower.h"

namespace game {

void ChoiceListPanel::Initialize() {
    for (const eng::Ref<ChoiceRow>& row : rows)
        if (eng::Alive(row.get()))
            row->Initialize();
    CreateCursor();
}

void ChoiceListPanel::SetTexts(const std::vector<std::string>& texts) {
    // With 3 rows and 5 texts the loop starts at 3 and names texts 3 and 4. A panel without rows
    // logs nothing.
    if (!rows.empty() && texts.size() > rows.size()) {
        std::string leftOut;
        for (std::size_t i = rows.size(); i < texts.size(); ++i)
            leftOut += (leftOut.empty() ? "" : ", ") + texts[i];
        Log::Instance().WriteWarning(
            LogLevel::Text, fmt::format("ChoiceListPanel: {} rows for {} texts; not shown: {}", rows.size(),
                                        texts.size(), leftOut));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (!eng::Alive(row))
            continue;
        // The bounds test comes first, so texts[i] is not read past the end: 2 texts in 4 rows
        // hide rows 2 and 3.
        const bool shown = i < texts.size() && !texts[i].empty();
        UiExtensions::SetComponentActive(row, shown);
        if (shown)
            row->Setup(static_cast<std::int32_t>(i), texts[i],
                       [this](std::int32_t index) { OnRowClicked(index); });
    }
    RefreshLayout();
}

void ChoiceListPanel::OnRowClicked(std::int32_t index) {
    HandleClick(index, onConfirm, onSelect);
}

void ChoiceListPanel::RefreshLayout() {
    if (layoutHolder)
        layoutHolder->SetLayoutHorizontal();
    if (sizeFollower)
        sizeFollower->Apply();
}

void ChoiceListPanel::Open() {
    RefreshLayout();
    // Set directly rather than through HandleClick, so opening runs no callback. Row 0 already
    // counts as selected, so a first click on it confirms.
    SetCursor(0);
    RefreshLayout();
    UiExtensions::SetComponentActive(this, true);
    StartCoroutine(DeferredCallRoutine([this] { Show(); }));
}

void ChoiceListPanel::Show() {
    UiExtensions::SetComponentActive(this, true);
    if (eng::CanvasGroup* group = canvasGroup.get()) {
        group->set_alpha(1.0f);
        group->set_blocksRaycasts(true);
    }
}

void ChoiceListPanel::Hide() {
    UiExtensions::SetComponentActive(this, false);
    if (eng::CanvasGroup* group = canvasGroup.get()) {
        group->set_alpha(0.0f);
        group->set_blocksRaycasts(false);
    }
}

void ChoiceListPanel::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

}  // namespace game
