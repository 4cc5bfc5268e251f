/*
 * Fills a two-row list with the yes and no texts, shows or hides the panel around it and ties that
 * panel to an anchor through a constraint. Initialize prepares the rows and the cursor before Open
 * selects an answer among them.
 */
#include "game/menu/owned/YesNoPanel.h"

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

void YesNoPanel::Initialize() {
    const std::array<std::int32_t, 2> answers{MessageKeys::Yes, MessageKeys::No};
    // The shorter list sets the end: with three rows the third is left untouched, with one row
    // just the yes text is filled in.
    for (std::size_t i = 0; i < rows.size() && i < answers.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        row->Reset();
        row->clickTarget.index = static_cast<std::int32_t>(i);
        row->SetText(static_cast<std::int32_t>(i),
                     MessageTable::HasInstance()
                         ? MessageTable::Instance()->Get(MessageKeys::At(answers[i]), true)
                         : std::string());
    }
    CreateCursorAtFirstRow();
}

void YesNoPanel::Open(std::int32_t index) {
    // Without a panel object the component's own object is switched instead.
    UiExtensions::SetObjectActive(panelObject ? panelObject.get() : gameObject(), true);
    Select(index);
}

void YesNoPanel::FollowAnchor(eng::GameObject* anchor) {
    if (anchor == nullptr)
        throw eng::ArgumentNullException("YesNoPanel::FollowAnchor: no anchor to follow");
    eng::PositionConstraint* constraint = positionConstraint.get();
    if (constraint == nullptr)
        return;
    // The old source goes before the new one is added, so a constraint that held one source still
    // holds one and the panel is not pulled between two anchors.
    if (constraint->sourceCount() > 0)
        constraint->RemoveSource(0);
    constraint->AddSource({anchor->transform(), 1.0f});
    constraint->translationAtRest = {0.0f, 0.0f, 0.0f};
    constraint->translationOffset = {0.0f, 0.0f, 0.0f};
    constraint->set_enabled(true);
}

void YesNoPanel::Hide() {
    UiExtensions::SetObjectActive(panelObject ? panelObject.get() : gameObject(), false);
}

}  // namespace game::owned
