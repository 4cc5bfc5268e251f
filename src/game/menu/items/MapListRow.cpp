/*
 * Holds one list row's entry, kind, value and label together and passes its clicks on. Both entry
 * setters store the entry and then go through SetData, which resolves nothing itself: it takes the
 * finished text, writes it to the label and keeps the value. BindClick empties the label, so it
 * has to run before the entry is set.
 */
#include "game/menu/items/MapListRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MapEntry.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game::items {

void MapListRow::RegisterCopier() {
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<MapListRow>({}, &MapListRow::label, &MapListRow::button,
                                                         &MapListRow::anchor, &MapListRow::animator);
        return true;
    }();
    (void)registered;
}

void MapListRow::BindClick(std::function<void(MapListRow*)> action) {
    ClearLabel();
    if (!eng::Alive(button.get()))
        return;
    // The handler tests the row and the action when the click comes, since calling an empty
    // std::function would throw. Listeners add up, so binding a row twice runs both actions on one
    // click.
    const eng::Ref<MapListRow> self(this);
    button->onClick.AddListener([self, action = std::move(action)] {
        if (self && action)
            action(self.get());
    });
}

void MapListRow::SetIndexedEntry(const std::shared_ptr<const MapEntry>& shown, std::int32_t position) {
    entry = shown;
    // Icon value 0 asks for the alias form, which ends as Get(key, false). A null entry gives an
    // empty label but keeps the position as value.
    SetData(false, shown != nullptr ? GetLabelText(shown->labelKey, shown->iconValue == 0) : std::string(),
            position);
}

void MapListRow::SetIdEntry(const std::shared_ptr<const MapEntry>& shown) {
    entry = shown;
    // A null entry still makes this a place row, with an empty label and value 0.
    SetData(true, shown != nullptr ? GetLabelText(shown->labelKey, false) : std::string(),
            shown != nullptr ? shown->id : 0);
}

void MapListRow::SetData(bool kind, std::string text, std::int32_t rowValue) {
    kindFlag = kind;
    labelText = std::move(text);
    UiExtensions::SetTextSafe(label.get(), labelText);
    value = rowValue;
}

std::string MapListRow::GetLabelText(const std::string& key, bool aliasForm) {
    if (!MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, !aliasForm);
}

void MapListRow::ClearLabel() {
    labelText.clear();
    UiExtensions::SetTextSafe(label.get(), "");
}

void MapListRow::SetHighlight(bool on) {
    // IsHighlighted reads this field, not the animator's flag.
    highlighted_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightFlag, on);
}

void MapListRow::SetSecondFlag(bool on) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSecondFlag, on);
}

eng::GameObject* MapListRow::CursorTarget() {
    return eng::Alive(anchor.get()) ? anchor.get() : gameObject();
}

}  // namespace game::items
