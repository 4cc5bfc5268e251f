#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/ui/widgets/PopupFixture.h"

namespace save_row_test {

// A save slot row of the pointer-driven menu with every part of its view and three condition displays: the
// sample frame's own row.
inline game::SaveSlotRow* BuildRow(eng::GameObject* root) {
    game::items::MenuFramePrefabs::BuildSaveSlotRow(root);
    return root->GetComponent<game::SaveSlotRow>();
}

}  // namespace save_row_test
