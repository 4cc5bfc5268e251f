/*
 * Draws one or two input actions as either a direction picture or key and button glyphs. Show sets
 * the caption, then asks KeyTables for a direction code: a non-zero code goes to the direction
 * picture and ends the call, while zero hides that picture and loads an icon for the first action
 * and, if there is one, the second. Clear resets both kinds of display and forgets the key name.
 */
#include "game/menu/options/InputGlyphLabel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/InputGlyphView.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/KeyTables.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::options {

namespace {
bool IsDirection(const InputAction& action) {
    return action == InputAction::Up || action == InputAction::Down || action == InputAction::Left ||
           action == InputAction::Right;
}
}  // namespace

void InputGlyphLabel::Show(std::int32_t captionPlace, int type, bool noHighlight, bool mouse,
                           const std::vector<const InputAction*>& actions) {
    if (!MessageTable::HasInstance())
        return;
    // Only the first action is required; a null second one is treated further down as if it were
    // absent.
    if (actions.empty() || actions.front() == nullptr)
        throw eng::ArgumentException("InputGlyphLabel: no action to show");
    InputGlyphView* parts = view.get();
    if (parts != nullptr)
        parts->SetCaption(FixedText::Get(captionPlace));
    const InputAction& first = *actions.front();
    // The keyboard (type 0) skips the lookup, so its direction actions are drawn as keys and not
    // as the direction picture.
    const int direction = type != 0 ? KeyTables::GetDirectionCode(first) : 0;
    if (direction != 0) {
        if (directionGlyph) {
            directionGlyph->gameObject()->SetActive(true);
            directionGlyph->Reset();
            // With noHighlight the picture is shown in its reset state, with no direction passed
            // to it.
            if (!noHighlight)
                directionGlyph->ShowDirection(direction, true);
        }
        if (parts != nullptr) {
            parts->SetFirstGlyphShown(false);
            parts->SetSecondGlyphShown(false);
        }
        return;
    }
    HideDirectionGlyph();
    if (parts == nullptr)
        return;
    eng::Sprite* sprite = KeyGuideEntry::LoadKeyIcon(type, &first, mouse);
    // An icon that could not be loaded hides the glyph and its frame, so no earlier sprite stays
    // on screen.
    parts->SetFirstGlyphShown(sprite != nullptr);
    if (sprite != nullptr)
        parts->SetFirstGlyphSprite(sprite);
    // Pads and the mouse store an empty string here, so keyText() does not return a key name left
    // from an earlier keyboard call.
    keyText_ = type == 0 && !mouse ? KeyTables::GetKeyLabel(first) : std::string();
    if (type == 0 && !mouse && !parts->keyNameTexts.empty()) {
        UiExtensions::SetTextSafe(parts->keyNameTexts[0].get(), keyText_);
        UiExtensions::SetObjectActive(parts->keyNameTexts[0] ? parts->keyNameTexts[0]->gameObject() : nullptr,
                                      true);
    }
    if (actions.size() < 2 || actions[1] == nullptr) {
        parts->SetSecondGlyphShown(false);
        parts->SetJoinMarkShown(false);
        return;
    }
    // A direction in second place gets no glyph of its own: on the keyboard, Left followed by
    // Right shows just the key for Left.
    if (IsDirection(*actions[1])) {
        parts->SetSecondGlyphShown(false);
        return;
    }
    eng::Sprite* second = KeyGuideEntry::LoadKeyIcon(type, actions[1], mouse);
    parts->SetSecondGlyphShown(second != nullptr);
    parts->SetJoinMarkShown(second != nullptr);
    if (second != nullptr)
        parts->SetSecondGlyphSprite(second);
    if (type == 0 && parts->keyNameTexts.size() > 1) {
        UiExtensions::SetTextSafe(parts->keyNameTexts[1].get(), KeyTables::GetKeyLabel(*actions[1]));
        UiExtensions::SetObjectActive(parts->keyNameTexts[1] ? parts->keyNameTexts[1]->gameObject() : nullptr,
                                      true);
    }
}

void InputGlyphLabel::Clear() {
    if (view)
        view->Reset();
    HideDirectionGlyph();
    keyText_.clear();
}

void InputGlyphLabel::HideDirectionGlyph() {
    if (!directionGlyph)
        return;
    // Reset comes before the object is switched off, so a direction lit earlier is not left on the
    // picture.
    directionGlyph->Reset();
    directionGlyph->gameObject()->SetActive(false);
}

}  // namespace game::options
