/*
 * Prepares what the entry selection tests share: a screen that writes its hook calls into a list,
 * and a fixture that loads the master data and the messages before a test body runs. The loads are
 * coroutines, so the constructor steps the host until each finishes or reaches its limit, and
 * installs the menu entries' provider after them. Run() then plays a routine on a component and
 * reports its length in frames.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/app/SampleMenuEntries.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/widgets/CursorFixture.h"

namespace entry_select_test {

// An entry selection screen that records its state actions and fills no rows.
class RecordingEntryScreen : public game::EntrySelectScreen {
public:
    void Open() override { calls.emplace_back("open"); }
    void Close() override { calls.emplace_back("close"); }
    // Holds the calls in the order they came, so a test can compare a whole sequence. A test
    // interested only in later calls clears it first.
    std::vector<std::string> calls;

    std::string TypeName() const override { return "RecordingEntryScreen"; }

protected:
    void FillRow(eng::GameObject* /*row*/, std::int32_t index) override {
        calls.push_back("fill " + std::to_string(index));
    }
    // Entering is recorded for states 0 to 8, but updates only for 1, 2, 5, 6 and 8, so an update
    // in state 0, 3, 4 or 7 adds nothing here.
    void OnEnterState0() override { calls.emplace_back("enter 0"); }
    void OnEnterState1() override { calls.emplace_back("enter 1"); }
    void OnUpdateState1() override { calls.emplace_back("update 1"); }
    void OnEnterState2() override { calls.emplace_back("enter 2"); }
    void OnUpdateState2() override { calls.emplace_back("update 2"); }
    void OnEnterState3() override { calls.emplace_back("enter 3"); }
    void OnEnterState4() override { calls.emplace_back("enter 4"); }
    void OnEnterState5() override { calls.emplace_back("enter 5"); }
    void OnUpdateState5() override { calls.emplace_back("update 5"); }
    void OnEnterState6() override { calls.emplace_back("enter 6"); }
    void OnUpdateState6() override { calls.emplace_back("update 6"); }
    void OnEnterState7() override { calls.emplace_back("enter 7"); }
    void OnEnterState8() override { calls.emplace_back("enter 8"); }
    void OnUpdateState8() override { calls.emplace_back("update 8"); }
};

}  // namespace entry_select_test

// The sample's registry, cursors, master data and English messages, with the sample's menu entries installed.
class EntrySelectFixture : public CursorFixture {
protected:
    EntrySelectFixture() {
        // Chosen before the message table loads, so the load finds the language already set.
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        // The handle is used again for the messages below, so the master data is waited for first.
        host.RunUntil([&load] { return load.IsFinished(); }, 60);
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        host.RunUntil([&load] { return load.IsFinished(); }, 60);
        game::ServiceHub::Instance().InstallProvider(std::make_shared<game::SampleMenuEntries>());
    }

    // Runs the routine to its end on a component; the frames it took (-1 past the limit).
    int Run(eng::MonoBehaviour* owner, eng::Routine routine, int limit = 30) {
        eng::Coroutine running = owner->StartCoroutine(std::move(routine));
        // The check comes before the frame, so a routine that ends inside StartCoroutine() gives 0
        // and one that needs a single frame gives 1. With the limit at 30 the last check is made
        // after 30 frames; one more frame still runs before the answer is -1.
        for (int frame = 0; frame <= limit; ++frame) {
            if (running.IsFinished())
                return frame;
            Frames(1);
        }
        return -1;
    }
};
