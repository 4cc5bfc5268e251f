/*
 * Draws one step of an input sequence with one of three parts: a straight arrow, a diagonal arrow
 * or a key glyph. SetStep picks the part and hides the others, and SetHighlighted recolours all
 * three whichever is showing, so the two can be called in either order.
 */
#include "game/ui/widgets/CommandInputSlot.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

std::int32_t CommandInputSlot::ActionSlotOf(std::int32_t kind) {
    switch (kind) {
        case 8:
            return 1;
        case 9:
            return 9;
        case 10:
            return 10;
        default:
            // 0 doubles as the sign for no glyph, which SetStep uses to hide the entry.
            return 0;
    }
}

void CommandInputSlot::SetStep(std::int32_t kind) {
    const bool direction = kind >= 0 && kind < kFirstButtonKind;
    // Kind 5 is odd, so it takes the diagonal picture, turned by 90 * (5 / 2) = 180 degrees; the
    // integer division gives both kinds of a pair the same turn.
    const bool diagonal = direction && kind % 2 == 1;
    eng::Image* shown = direction ? (diagonal ? diagonalArrow.get() : straightArrow.get()) : nullptr;
    UiExtensions::SetComponentActive(straightArrow.get(), shown != nullptr && !diagonal);
    UiExtensions::SetComponentActive(diagonalArrow.get(), shown != nullptr && diagonal);
    // The eight poses turn the two pictures by quarter turns: kinds 0 and 1 as drawn, 2 and 3 a quarter
    // turn on, and so on.
    if (eng::Alive(shown))
        shown->transform()->SetLocalRotation(
            eng::Quaternion::Euler(0.0f, 0.0f, 90.0f * static_cast<float>(kind / 2)));
    KeyGuideEntry* entry = glyph.get();
    // The arrows are already set by now, so a slot without a glyph still draws directions.
    if (!eng::Alive(entry))
        return;
    const std::int32_t slot = ActionSlotOf(kind);
    UiExtensions::SetComponentActive(entry, slot != 0);
    if (slot != 0)
        entry->Show(MessageRequest(std::string(), 0, {&InputAction::FromSlot(slot)}), false);
}

void CommandInputSlot::SetHighlighted(bool on) {
    const std::int32_t entry = on ? UiColorTable::kNormalText : UiColorTable::kDimmed;
    const eng::Color colour = UiColorTable::GetColor(entry);
    UiExtensions::SetGraphicColorSafe(straightArrow.get(), colour);
    UiExtensions::SetGraphicColorSafe(diagonalArrow.get(), colour);
    if (KeyGuideEntry* key = glyph.get(); eng::Alive(key)) {
        key->SetKeyTextColor(UiColorTable::Get(entry));
        // The icons belong to the entry's view, so without a live view only the key text is
        // coloured.
        if (eng::Alive(key->view.get()))
            for (int i = 0; i < static_cast<int>(key->view->icons.size()); ++i)
                key->SetIconColor(colour, i);
    }
}

}  // namespace game
