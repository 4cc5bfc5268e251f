#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/StateMachine.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/StartupNoticeEntry.h"

namespace game {

// The notices shown one after another when the game starts: each fades in, holds and fades out (or shows
// for the fade time without fading); a skippable one ends early on any input or the skip button once its
// first `skippableAfterSeconds` have passed. Entries of another system language or of group 2 and above are
// hidden and not shown. The start-up controller makes it from its prefab, sets `onFinished`, initialises it
// and waits; the sequence calls `onFinished` once it is over. States: 0 start, 1 showing, 2 closing, 3 (kept
// for the close's fade), 4 over. Skipping is refused on the last shown entry unless `allowSkipOnFinal`.
// Main thread only.
class StartupNoticeSequence : public eng::MonoBehaviour {
public:
    StartupNoticeSequence();

    void Initialize();
    void SetupStates();
    void RefreshEntries();
    static bool HasCurrentLanguage(const std::vector<std::int32_t>& languages);
    static bool IsGroupBelowTwo(std::int32_t group) { return static_cast<std::uint32_t>(group) < 2u; }
    void StartSequence();
    void TickRunner();
    void UpdateStates();
    void GoToState1();
    void BeginClose();
    bool IsSkipPressed();
    void Skip();
    void InvokeClickAction();
    void NotifyFinished();
    void ClearFinished() { onFinished = nullptr; }
    eng::Routine SequenceRoutine(std::vector<StartupNoticeEntry*> list);
    eng::Routine EntryRoutine(StartupNoticeEntry* entry);

    void Update() override;

    std::int32_t CurrentState() const { return stateMachine->CurrentKey(); }
    std::size_t ShownCount() const { return shownEntries.size(); }

    std::string TypeName() const override { return "StartupNoticeSequence"; }

    std::unique_ptr<StateMachine<std::int32_t>> stateMachine;
    bool flag = false;
    std::function<void()> onFinished;
    eng::Ref<eng::Button> skipButton;
    std::vector<eng::Ref<StartupNoticeEntry>> entries;
    float fadeSeconds = 0.5f;
    float fadeStart = 0.0f;
    std::int32_t currentIndex = 0;
    std::vector<eng::Ref<StartupNoticeEntry>> shownEntries;
    TaskRunner runner{0};
    bool skipRequested = false;
    std::function<void()> clickAction;
    bool allowSkipOnFinal = false;

private:
    void EnterStart();
    void EnterOver();
    void ExitShowing();
};

}  // namespace game
