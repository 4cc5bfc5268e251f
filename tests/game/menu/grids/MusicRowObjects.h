#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicTrackInfo.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"
#include "support/UiObjects.h"

namespace music_rows {

inline eng::Text* Label(eng::GameObject* parent, const std::string& name) {
    return testing_support::Child(parent, name)->AddComponent<eng::Text>();
}

// A track row as the row prefab makes it, under `parent`: the view with both icons, the labels and the
// time display with its four labels. Not yet set up nor in a list.
inline game::grids::MusicTrackRow* MakeRowObject(eng::GameObject* parent) {
    using testing_support::Child;
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<game::grids::MusicTrackRow>();
    auto* view = object->AddComponent<game::MusicTrackRowView>();
    view->playIcon = Child(object, "Playing")->AddComponent<eng::Image>();
    view->stopIcon = Child(object, "Stopped")->AddComponent<eng::Image>();
    view->numberLabel = Label(object, "Number");
    view->titleLabel = Label(object, "Title");
    eng::GameObject* time = Child(object, "Time");
    view->timeDisplay = time->AddComponent<game::PlayTimeDisplay>();
    auto* text = time->AddComponent<game::PlayTimeText>();
    text->minutesLabel = Label(time, "Minutes");
    text->separatorLabel = Label(time, "Separator");
    text->secondsLabel = Label(time, "Seconds");
    text->combinedLabel = Label(time, "Combined");
    view->timeDisplay->text = text;
    row->view = view;
    return row;
}

// A menu cursor as the cursor prefab makes it (the prefab is not loaded in these tests).
inline game::MenuCursor* MakeCursor(eng::GameObject* parent) {
    eng::GameObject* object = testing_support::Child(parent, "Cursor");
    auto* cursor = object->AddComponent<game::MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    cursor->graphic = testing_support::Child(object, "Graphic")->AddComponent<eng::Image>();
    return cursor;
}

}  // namespace music_rows
