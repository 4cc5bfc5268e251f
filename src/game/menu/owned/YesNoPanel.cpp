#include "game/menu/owned/YesNoPanel.h"

#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

void YesNoPanel::Initialize() {
    const std::array<std::int32_t, 2> answers{MessageKeys::Yes, MessageKeys::No};
    for (std::size_t i = 0; i < rows.size() && i < answers.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        row->Reset();
        row->SetText(static_cast<std::int32_t>(i),
                     MessageTable::HasInstance()
                         ? MessageTable::Instance()->Get(MessageKeys::At(answers[i]), true)
                         : std::string());
    }
    CreateCursorAtFirstRow();
}

void YesNoPanel::Open(std::int32_t index) {
    UiExtensions::SetObjectActive(panelObject ? panelObject.get() : gameObject(), true);
    Select(index);
}

void YesNoPanel::HidePanel() {
    UiExtensions::SetObjectActive(panelObject ? panelObject.get() : gameObject(), false);
}

}  // namespace game::owned
