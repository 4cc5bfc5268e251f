/*
 * Prepares what slot list tests share: input services with default bindings, one character in the
 * formation, and a maker of lists whose rows have all their parts. A test advances by hand, since
 * Step runs a frame and only then lets the list read its input, and Tap books a key for a coming
 * frame through the input script. SaveAt writes saves under a clock the test sets.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/platform/SystemClock.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotRowFixture.h"
#include "game/menu/owned/StartingEquipment.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"

namespace slot_list_test {

class RecordingList : public game::owned::SaveSlotList {
public:
    std::vector<std::int32_t> played;

protected:
    // Keeps the sound ids in the order they were asked for and does not pass them on to the base
    // class.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The save fixture with the input services, a party of one to save, and slot lists built with full rows.
class SlotListFixture : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
        game::CharacterCreation::CreateFromMaster(game::MasterData::Instance()->Get<game::CharacterRecord>(1),
                                                  "Ada");
        game::UserDataManager& user = game::UserDataManager::Instance();
        // Ends the set-up here if no character was created, because front() below must not be
        // called on an empty container.
        ASSERT_FALSE(user.Characters().empty());
        menu_test::TakeOffStartingEquipment(user);
        // The formation is emptied first, so it ends with exactly one entry, which names the
        // character by id.
        user.Formation().clear();
        auto entry = std::make_shared<game::FormationEntry>();
        entry->SetCharacterId(user.Characters().front()->GetId());
        user.Formation().push_back(entry);
    }

    RecordingList* MakeList(std::int32_t mode, eng::GameObject* parent = nullptr) {
        eng::GameObject* root = eng::GameObject::CreateUI("SlotList");
        if (parent != nullptr)
            root->transform()->SetParent(parent->transform(), false);
        auto* list = root->AddComponent<RecordingList>();
        list->rowBuilder = [](eng::GameObject* rowParent) {
            eng::GameObject* rowObject = popup_test::Child(rowParent, "Row");
            return slot_row_test::BuildRow(rowObject);
        };
        list->cursorMark = popup_test::Child(root, "Cursor");
        // The row builder and the cursor mark are set before Init, so that it finds them in place.
        list->Init(mode);
        return list;
    }
    void SaveAt(int slot, int minute) {
        // The minute sets the save's time, so a test decides which of its saves is the newest. The
        // clock stays fixed after the call. A failed assert leaves only this helper, and the
        // calling test goes on.
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 5, 1, 10, minute));
        ASSERT_EQ(game::SaveSlotList::SaveCounted(slot, false), 1);
    }
    // The script books keys by frame number, and this is the first frame that has not run yet.
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }
    // One frame, then the list's input.
    void Step(game::owned::SaveSlotList* list, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->UpdateInput();
        }
    }
    // A key tapped after a frame without it, so that taps in a row are each a fresh press.
    void Tap(game::owned::SaveSlotList* list, eng::KeyCode key) {
        Step(list);
        // Next is read after the first Step, as it depends on the current frame. From frame 10,
        // Step runs frame 11, the tap is booked for 12, and the second Step runs 12 and lets the
        // list see it.
        script->Tap(key, Next());
        Step(list);
    }

    eng::InputScript* script = nullptr;
};

}  // namespace slot_list_test
