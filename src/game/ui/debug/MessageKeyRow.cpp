/*
 * Fills a row from a key and keeps the callback its button runs. Setup can be repeated on one row:
 * each call replaces the key, the callback and the listener, and optional parts that are absent
 * are skipped.
 */
#include "game/ui/debug/MessageKeyRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/debug/MessageKeyRowView.h"
#include "game/ui/widgets/FontApplier.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void MessageKeyRow::Setup(const std::string& key, Callback callback) {
    if (fontAdapter)
        fontAdapter->SetFontId(fontAdapter->fontId);
    // Stored before the view test, so key() answers even for a row without a view.
    key_ = key;
    callback_ = std::move(callback);
    if (!rowView)
        return;
    eng::Text* label = rowView->label.get();
    UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(label, key);
    if (label != nullptr)
        UiExtensions::SetObjectActive(label->gameObject(), true);
    UiExtensions::SetObjectActive(rowView->root.get(), true);
    if (rowView->button) {
        // A row is set up again each time the list reuses it: one listener, for its present key.
        rowView->button->onClick.RemoveAllListeners();
        rowView->button->onClick.AddListener([this] {
            // Reads callback_ and key_ at the time of the click, not of the binding; an empty
            // callback makes the click do nothing.
            if (callback_)
                callback_(key_);
        });
    }
}

void MessageKeyRow::SetInteractable(bool interactable) {
    if (!rowView)
        return;
    if (rowView->button)
        rowView->button->set_interactable(interactable);
    if (rowView->selectionTarget)
        rowView->selectionTarget->set_interactable(interactable);
}

}  // namespace game
