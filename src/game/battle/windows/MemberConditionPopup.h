#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/battle/windows/MemberConditionPopupView.h"
#include "game/battle/windows/TwoStatePanel.h"

namespace game {

// A pop-up that shows the condition display of one owned character, named by its character id (the id of
// the character record it was made from). Closed it shows nothing and forgets the character.
class MemberConditionPopup : public TwoStatePanel {
public:
    eng::Ref<MemberConditionPopupView> view;
    std::int32_t characterId = 0;

    // The display hidden, the two states built, closed with nothing pending.
    void Setup();
    // Shows the view object and opens at once for the character.
    void Show(std::int32_t id);
    // Hides the view object and closes at once.
    void Hide();

    // The window operations the pop-up's loader forwards.
    void Init() { Setup(); }
    void Open(std::int32_t id) { Show(id); }
    void Close() { Hide(); }

protected:
    void OnEnterClosed() override { characterId = 0; }
    // The first owned character (in the party or not) with the id, in its detailed form; nothing shown when
    // no character has it.
    void OnEnterOpen() override;
    void OnUpdateOpen() override {}
};

}  // namespace game
