#include "game/menu/owned/SlotPopupParts.h"

#include "engine/ui/Button.h"
#include "game/core/MessageKeys.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void SlotPopupParts::RunCopy(const std::function<void()>& action) {
    if (action) {
        const std::function<void()> copy = action;
        copy();
    }
}

std::string SlotPopupParts::Message(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void SlotPopupParts::BindClicks(const Options& options, const std::function<void(std::int32_t)>& clicked) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        ChoiceOption* option = options[i].get();
        if (option == nullptr || !option->clickTarget)
            continue;
        const auto index = static_cast<std::int32_t>(i);
        option->clickTarget->onClick.RemoveAllListeners();
        option->clickTarget->onClick.AddListener([clicked, index] { clicked(index); });
    }
}

void SlotPopupParts::ResetRow(owned::SaveSlotRow* row) {
    if (row == nullptr)
        return;
    row->Reset();
    row->SetEmpty(false);
    row->SetDataVisible(true);
}

std::vector<MessageRequest> SlotPopupParts::KeyGuide() {
    return {MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0,
                           {&InputAction::Left, &InputAction::Right}),
            MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide}),
            MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})};
}

bool SlotPopupParts::IsSpecialSlot(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}

std::string SlotPopupParts::SlotCaption(std::int32_t slot) {
    if (slot == SaveManager::kSpecialSlotA)
        return Message(MessageKeys::SlotSpecialA);
    if (slot == SaveManager::kSpecialSlotB)
        return Message(MessageKeys::SlotSpecialB);
    return Message(MessageKeys::SlotCaption);
}

void SlotPopupParts::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
