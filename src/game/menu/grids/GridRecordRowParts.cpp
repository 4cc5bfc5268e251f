/*
 * Holds the widgets of a row, puts them back to a blank state and passes button clicks on. Rows
 * are reused: a new id and handler replace the old ones while the button keeps its single
 * listener.
 */
#include "game/menu/grids/GridRecordRowParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void GridRecordRowParts::Reset() {
    if (IconLabelView* text = textView.get(); eng::Alive(text))
        text->Clear();
    UiExtensions::SetObjectActive(firstObject.get(), false);
    UiExtensions::SetObjectActive(secondObject.get(), false);
    UiViewUtil::ResetLabel(numberLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(numberCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void GridRecordRowParts::Clear() {
    Reset();
    UiExtensions::SetObjectActive(firstObject.get(), true);
    UiExtensions::SetObjectActive(secondObject.get(), true);
    for (eng::Text* label : {numberLabel.get(), numberCaption.get()})
        if (eng::Alive(label))
            UiExtensions::SetObjectActive(label->gameObject(), true);
    UiExtensions::SetTextSafe(numberCaption.get(), MessageTable::HasInstance()
                                                       ? MessageTable::Instance()->Get(
                                                             MessageKeys::At(MessageKeys::ColonMark), true)
                                                       : std::string());
}

void GridRecordRowParts::SetButton(std::int32_t id, ClickHandler handler) {
    buttonId = id;
    onClick_ = std::move(handler);
    // The id and handler are stored even without a button, and a later call can then add the
    // listener. The listener reads both at click time: after calls with id 3 and then id 5, one
    // click reports 5, once.
    if (clickHooked_ || !eng::Alive(button.get()))
        return;
    clickHooked_ = true;
    // The listener holds a reference it can test instead of a bare this, so a click after the row
    // is destroyed does nothing.
    const eng::Ref<GridRecordRowParts> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->Click();
    });
}

void GridRecordRowParts::Click() const {
    if (onClick_)
        onClick_(buttonId);
}

}  // namespace game
