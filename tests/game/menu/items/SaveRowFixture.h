#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/ui/widgets/PopupFixture.h"

namespace save_row_test {

using popup_test::Child;

// A save slot row of the pointer-driven menu with every part of its view and three condition displays.
inline game::SaveSlotRow* BuildRow(eng::GameObject* root) {
    auto* view = root->AddComponent<game::SaveSlotRowView>();
    view->thumbnail = Child(root, "Thumbnail")->AddComponent<eng::Image>();
    for (auto* text : {&view->captionText, &view->numberText, &view->leaderNameText, &view->levelLabel,
                       &view->levelText, &view->playTimeLabel, &view->hoursText, &view->minutesText,
                       &view->playTimeText, &view->separatorLabel, &view->locationText, &view->extraText,
                       &view->messageText, &view->firstDateText, &view->secondDateText})
        *text = Child(root, "Text")->AddComponent<eng::Text>();
    for (auto* part : {&view->numberObject, &view->messagePanel, &view->cursorAnchor, &view->partyPanel,
                       &view->progressMark, &view->badgeContainer, &view->badge21, &view->badge22})
        *part = Child(root, "Part");
    for (auto& frame : view->frames)
        frame = Child(root, "Frame");
    for (int i = 0; i < 3; ++i)
        view->conditionDisplays.emplace_back(
            Child(root, "Conditions")->AddComponent<game::owned::ConditionDisplay>());
    view->button = root->AddComponent<eng::Button>();
    auto* row = root->AddComponent<game::SaveSlotRow>();
    row->view = view;
    return row;
}

}  // namespace save_row_test
