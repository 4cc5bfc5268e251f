/*
 * Writes one list entry into a row through the parts object that the row points at, keeping no
 * copy of the entry or of the highlight. Each method looks the parts up again and does nothing
 * when they are gone.
 */
#include "game/menu/grids/GridRecordRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/GridRecordEntry.h"
#include "game/menu/grids/GridRecordRowParts.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void GridRecordRow::Clear() {
    if (GridRecordRowParts* shown = parts.get(); eng::Alive(shown))
        shown->Clear();
}

void GridRecordRow::SetData(const GridRecordEntry& entry) {
    GridRecordRowParts* shown = parts.get();
    if (!eng::Alive(shown))
        return;
    // With no message table the text becomes an empty string, while the number below is still
    // written.
    const std::string text =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(entry.textKey, true) : "";
    if (IconLabelView* view = shown->textView.get(); eng::Alive(view))
        TextMarkup::SetTextStripped(view, text, true);
    UiExtensions::SetTextSafe(shown->numberLabel.get(), std::to_string(entry.number));
}

void GridRecordRow::SetHighlighted(bool on) {
    GridRecordRowParts* shown = parts.get();
    if (!eng::Alive(shown))
        return;
    if (IconLabelView* view = shown->textView.get(); eng::Alive(view))
        view->SetHighlighted(on);
    const eng::Color colour =
        UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    UiExtensions::SetGraphicColorSafe(shown->numberLabel.get(), colour);
    UiExtensions::SetGraphicColorSafe(shown->numberCaption.get(), colour);
}

// Switches the label objects on or off and leaves their text alone, so a number set while hidden
// is there when shown. Clear shows both labels again, so a row without numbers has to be hidden
// after it.
void GridRecordRow::SetNumberVisible(bool visible) {
    GridRecordRowParts* shown = parts.get();
    if (!eng::Alive(shown))
        return;
    for (eng::Text* label : {shown->numberCaption.get(), shown->numberLabel.get()})
        if (eng::Alive(label))
            UiExtensions::SetObjectActive(label->gameObject(), visible);
}

}  // namespace game
