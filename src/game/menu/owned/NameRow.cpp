/*
 * Shows, hides and colours one name cell, remembering in highlighted_ whether it is lit.
 * SetSelected repaints only when that flag changes, while SetHighlightColor leaves the flag to its
 * caller.
 */
#include "game/menu/owned/NameRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

void NameRow::Clear() {
    UiViewUtil::HideObject(root.get());
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Clear puts the colour back to normal and hides both parts, so they must be shown again before
// the name is written.
void NameRow::Set(const std::string& name) {
    Clear();
    UiViewUtil::Show(text.get());
    UiViewUtil::ShowObject(root.get());
    SetText(name);
}

void NameRow::SetSelected(bool selected) {
    if (selected == highlighted_)
        return;
    SetHighlightColor(selected);
    highlighted_ = selected;
}

void NameRow::SetHighlightColor(bool highlighted) const {
    UiExtensions::SetColorSafe(text.get(), UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight
                                                                              : UiColorTable::kNormalText));
}

// A missing label reads as an empty name.
std::string NameRow::GetText() const {
    return text ? text->text() : std::string();
}

void NameRow::SetText(const std::string& name) const {
    UiExtensions::SetTextSafe(text.get(), name);
}

}  // namespace game::owned
