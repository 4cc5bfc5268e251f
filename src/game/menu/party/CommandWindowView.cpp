/*
 * Sets up and switches the parts of the command menu's frame: headers, labels and one cursor that
 * it creates on demand. Init builds the resting state by clearing everything and then showing the
 * title, caption and dimmed cursor; the setters afterwards change single parts.
 */
#include "game/menu/party/CommandWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// Hides, recolours and empties a label, so nothing from an earlier use appears when it is shown
// again.
void ResetLabel(eng::Text* label, std::int32_t colour) {
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colour));
    UiExtensions::SetTextSafe(label, "");
}
}  // namespace

void CommandWindowView::Clear() {
    UiExtensions::SetObjectActive(headerA.get(), true);
    UiExtensions::SetObjectActive(partC.get(), false);
    ResetLabel(title.get(), UiColorTable::kCaption);
    ResetLabel(number.get(), UiColorTable::kNormalText);
    UiExtensions::SetObjectActive(headerB.get(), false);
    ResetLabel(caption.get(), UiColorTable::kNormalText);
    if (MenuCursor* made = cursor.get()) {
        made->SetGraphicActive(false);
        made->SetDimmed(false);
    }
}

void CommandWindowView::CreateCursor() {
    // Makes at most one cursor while the current one lives, so Init can be repeated. Without a
    // parent none is made, and the other methods skip the cursor.
    if (cursor == nullptr && cursorParent)
        cursor = MenuCursor::Create(cursorParent.get(), false);
}

void CommandWindowView::Init() {
    // The cursor is made before Clear so that a new one is reset too, and the show calls come last
    // because Clear hides what they show. The number stays hidden and empty.
    CreateCursor();
    Clear();
    ShowTitle();
    ShowCursor();
    ShowCaption();
}

void CommandWindowView::ShowTitle() {
    UiExtensions::SetTextSafe(title.get(), FixedText::Get(MessageKeys::EntryListValue));
    UiExtensions::SetComponentActive(title.get(), true);
}

void CommandWindowView::ShowCaption() {
    UiExtensions::SetTextSafe(caption.get(), FixedText::Get(MessageKeys::SortByHand));
    UiExtensions::SetComponentActive(caption.get(), true);
}

void CommandWindowView::ShowCursor() {
    if (MenuCursor* made = cursor.get()) {
        made->SetGraphicActive(true);
        made->SetDimmed(true);
    }
}

void CommandWindowView::SetNumberText(const std::string& text) {
    UiExtensions::SetTextSafe(number.get(), text);
}

// Title and number switch together; their texts are kept while hidden.
void CommandWindowView::SetNumberPartsVisible(bool visible) {
    UiExtensions::SetComponentActive(title.get(), visible);
    UiExtensions::SetComponentActive(number.get(), visible);
}

// Leaves header B alone, so swapping the headers takes a call for each.
void CommandWindowView::SetPartAVisible(bool visible) {
    UiExtensions::SetObjectActive(headerA.get(), visible);
}

void CommandWindowView::SetPartBVisible(bool visible) {
    UiExtensions::SetObjectActive(headerB.get(), visible);
}

void CommandWindowView::SetPartCVisible(bool visible) {
    UiExtensions::SetObjectActive(partC.get(), visible);
}

}  // namespace game
