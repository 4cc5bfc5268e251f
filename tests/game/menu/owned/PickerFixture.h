#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"

namespace picker_test {

// The user data cleared and one character, made from the record under the name, as the whole party.
template <class Record>
void MakeSoleMember(Record&& record, const std::string& name) {
    game::UserDataManager& user = game::UserDataManager::Instance();
    user.Clear();
    game::CharacterCreation::CreateFromMaster(std::forward<Record>(record), name);
    user.Formation().clear();
    auto entry = std::make_shared<game::FormationEntry>();
    entry->SetCharacterId(user.Characters().front()->GetId());
    user.Formation().push_back(entry);
}

// A target picker of class P on a new interface object, with one member panel and its status block.
template <class P>
P* MakePickerWithOneMember() {
    eng::GameObject* root = eng::GameObject::CreateUI("Picker");
    P* picker = root->AddComponent<P>();
    eng::GameObject* member = eng::GameObject::CreateUI("Member");
    member->transform()->SetParent(root->transform(), false);
    auto* block = member->AddComponent<game::owned::MemberStatusBlock>();
    auto* panel = member->AddComponent<game::owned::MemberPanel>();
    panel->statusBlock = block;
    picker->memberPanels.emplace_back(panel);
    return picker;
}

}  // namespace picker_test
