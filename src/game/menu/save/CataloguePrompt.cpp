/*
 * Wires three buttons to callbacks given by the host and writes two captions. Setup does the
 * wiring, OnEnable may hide the first button, and Dispose resets the timer and lets go of the
 * widgets.
 */
#include "game/menu/save/CataloguePrompt.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

std::string PromptText(std::int32_t entry) {
    const std::string key = MessageKeys::At(entry);
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(key) : key;
}

// A missing button is skipped, and an empty action makes the click do nothing instead of throwing.
void Bind(eng::Button* button, CataloguePrompt::Action action) {
    if (button != nullptr)
        button->onClick.AddListener([action = std::move(action)] {
            if (action)
                action();
        });
}

}  // namespace

void CataloguePrompt::Setup(Action onFirst, Action onSecond, Action onBack) {
    Bind(firstButton.get(), std::move(onFirst));
    Bind(secondButton.get(), std::move(onSecond));
    Bind(backButton.get(), std::move(onBack));
    UiExtensions::SetTextSafe(backCaption.get(), PromptText(kBackKey));
    UiExtensions::SetTextSafe(caption.get(), PromptText(kCaptionKey));
}

void CataloguePrompt::OnEnable() {
    // This hides the button but does not show it again, so the host must set firstOffered before
    // the prompt is enabled.
    if (!firstOffered && firstButton)
        firstButton->gameObject()->SetActive(false);
}

void CataloguePrompt::Dispose() {
    timer_.Reset();
    firstButton = nullptr;
    caption = nullptr;
    secondButton = nullptr;
    backButton = nullptr;
    backCaption = nullptr;
}

}  // namespace game
