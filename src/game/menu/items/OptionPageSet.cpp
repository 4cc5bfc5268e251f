/*
 * Holds the options pages together and shows one kind at a time. Setup prepares the pages and
 * their rows, WireRows connects the rows' callbacks to the page that owns them, and ShowPage
 * switches pages and fills in the values. The menu frame is kept so that rows can block its input
 * during an interaction.
 */
#include "game/menu/items/OptionPageSet.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageDecor.h"
#include "game/menu/items/OptionRow.h"

namespace game::items {

void OptionPageSet::Setup(MenuFrame* frame) {
    frame_ = frame;
    if (decor)
        decor->HideAll();
    SetupPages(frame);
}

void OptionPageSet::SetupPages(MenuFrame* frame) {
    for (const eng::Ref<OptionPage>& page : pages) {
        if (!page)
            continue;
        // The page resets its rows in Setup, so the row texts and controls have to be given
        // afterwards.
        page->Setup(frame);
        for (const eng::Ref<OptionRow>& row : page->rows)
            page->SetupRowTexts(row.get());
    }
}

// Hides the pages of other kinds on the way. If no page has the kind, currentPage_ and
// currentRows_ keep their earlier values.
void OptionPageSet::ShowPage(std::int32_t kind) {
    for (const eng::Ref<OptionPage>& page : pages) {
        if (!page)
            continue;
        if (page->pageKind != kind) {
            UiExtensions::SetObjectActive(page->gameObject(), false);
            continue;
        }
        currentPage_ = page;
        currentRows_ = page->rows;
        // Shown first: showing reloads the page's deferred flags, which the rows then show.
        UiExtensions::SetObjectActive(page->gameObject(), true);
        if (!page->rows.empty()) {
            // Refreshing the first row sets the page's cursor anchor, which SelectRow then uses.
            // The loop below moves that anchor again but leaves the cursor on the first row. An
            // empty first entry is accepted by both calls.
            page->RefreshRowValue(page->rows.front().get());
            page->SelectRow(page->rows.front().get());
        }
        for (const eng::Ref<OptionRow>& row : page->rows)
            page->RefreshRowValue(row.get());
    }
}

void OptionPageSet::HideAllCursors() {
    for (const eng::Ref<OptionPage>& page : pages)
        if (page)
            page->ShowCursor(false);
}

void OptionPageSet::WireRows() {
    const eng::Ref<OptionPageSet> self(this);
    for (const eng::Ref<OptionPage>& page : pages) {
        if (!page)
            continue;
        for (const eng::Ref<OptionRow>& row : page->rows) {
            if (!row)
                continue;
            const eng::Ref<OptionPage> owner = page;
            const eng::Ref<OptionRow> target = row;
            // The choice is stored first and the row refreshed after it, because the refresh reads
            // the stored value; in the opposite order the row would show the old side.
            row->toggleCallback = [owner, target](OptionKindTag, std::int32_t side) {
                if (!owner || !target)
                    return;
                owner->ShowCursor(true);
                owner->OnToggleChosen(target.get(), side);
                owner->RefreshRowValue(target.get());
            };
            row->selectorCallback = [owner, target](std::int32_t index) {
                if (!owner || !target)
                    return;
                // OnSelectorChanged gives the cursor no new place, so it is hidden here, whereas
                // toggles and sliders show it and move it to their anchor.
                owner->ShowCursor(false);
                owner->OnSelectorChanged(target.get(), index);
            };
            row->sliderCallback = [owner, target](float value) {
                if (!owner || !target)
                    return;
                owner->ShowCursor(true);
                owner->OnSliderChanged(target.get(), value);
            };
            row->SetInteractionCallbacks(
                [self] {
                    // The frame is read when the callback runs, not when it is wired, so a later
                    // Setup with another frame takes effect without wiring again.
                    if (self && self->frame_ != nullptr)
                        self->frame_->SetInteractable(false);
                },
                [self] {
                    if (self && self->frame_ != nullptr)
                        self->frame_->SetInteractable(true);
                });
        }
    }
}

OptionPage* OptionPageSet::currentPage() const {
    return currentPage_.get();
}

}  // namespace game::items
