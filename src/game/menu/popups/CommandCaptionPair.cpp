/*
 * Blanks two labels and then fills them, the first from the game rules' name lookup and the second
 * from the message table. Every label write goes through the UiExtensions helpers.
 */
#include "game/menu/popups/CommandCaptionPair.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/GameRules.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void CommandCaptionPair::Reset() {
    for (eng::Text* label : {firstLabel.get(), secondLabel.get()}) {
        UiExtensions::SetComponentActive(label, false);
        UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
        UiExtensions::SetTextSafe(label, "");
    }
}

void CommandCaptionPair::Show() {
    UiExtensions::SetComponentActive(firstLabel.get(), true);
    UiExtensions::SetComponentActive(secondLabel.get(), true);
    // The command's name: the empty text when the table has no such command.
    SetFirstText(GameRules::GetNameText(kCommandId));
    // Without a message table the caption is set to the empty text, and its label still stays
    // active.
    SetSecondText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(kCaptionKey) : std::string());
}

void CommandCaptionPair::Initialize() {
    // Reset has to come first: it hides and empties the labels, so after Show it would wipe the
    // captions.
    Reset();
    Show();
}

void CommandCaptionPair::SetFirstText(const std::string& text) {
    UiExtensions::SetTextSafe(firstLabel.get(), text);
}

void CommandCaptionPair::SetSecondText(const std::string& text) {
    UiExtensions::SetTextSafe(secondLabel.get(), text);
}

}  // namespace game
