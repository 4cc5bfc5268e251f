/*
 * Builds a complete save slot row on a given object. It fills a view with newly made child parts,
 * joins the view to a row component and resets the row, so a test can use the returned pointer at
 * once.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/ui/widgets/PopupFixture.h"

namespace slot_row_test {

using testing_support::Child;

// A save slot row with every part of its view, three member markers, reset as a list makes it.
inline game::owned::SaveSlotRow* BuildRow(eng::GameObject* root) {
    auto* view = root->AddComponent<game::owned::SaveSlotRowView>();
    view->thumbnail = Child(root, "Thumbnail")->AddComponent<eng::Image>();
    // The list holds the addresses of the view's fields, so each field receives its own child. The
    // children share one name and can only be told apart through the view.
    for (auto* label : {&view->captionLabel, &view->numberLabel, &view->leaderNameLabel,
                        &view->valueCaptionLabel, &view->valueLabel, &view->locationLabel, &view->extraLabel,
                        &view->playTimeCaptionLabel, &view->hoursLabel, &view->separatorLabel,
                        &view->minutesLabel, &view->statusLabel, &view->dateLabel, &view->timeLabel})
        *label = Child(root, "Label")->AddComponent<eng::Text>();
    // The index in this list is the party position that the marker stands for.
    for (int i = 0; i < 3; ++i)
        view->memberDisplays.emplace_back(
            Child(root, "Member")->AddComponent<game::owned::ConditionDisplay>());
    for (auto* part : {&view->numberFrame, &view->frameObject, &view->cursorAnchor, &view->activeCursorAnchor,
                       &view->dataPartA, &view->dataPartB, &view->emptyPart, &view->completionMark,
                       &view->specialBadge, &view->secondSlotMark, &view->standardMark})
        *part = Child(root, "Part");
    auto* row = root->AddComponent<game::owned::SaveSlotRow>();
    // The view is assigned before Reset, so the reset runs with the parts in place.
    row->view = view;
    row->Reset();
    return row;
}

}  // namespace slot_row_test
