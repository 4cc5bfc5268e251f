/*
 * Plays the start-up notices one after another under a small state machine. Initialize filters the
 * entries and enters state 0, which collects the list and queues a task. Update then moves to
 * state 1, whose tick drives the runner until the task starts SequenceRoutine. That routine runs
 * EntryRoutine for each notice and ends in state 4, which reports the finish. The routines and the
 * skip button share currentIndex and skipRequested.
 */
#include "game/ui/managers/StartupNoticeSequence.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {
eng::Color WithAlpha(eng::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

void ShowGraphic(StartupNoticeEntry& entry, bool shown) {
    UiExtensions::SetComponentActive(entry.graphic.get(), shown);
}
}  // namespace

// Gives Update a machine to run before Initialize is called; Initialize then builds a fresh one
// with no current state.
StartupNoticeSequence::StartupNoticeSequence() {
    SetupStates();
}

void StartupNoticeSequence::Initialize() {
    // Filtering comes first, because StartSequence picks entries by whether their objects are
    // active.
    RefreshEntries();
    SetupStates();
    stateMachine->ChangeState(0);
}

void StartupNoticeSequence::SetupStates() {
    stateMachine = std::make_unique<StateMachine<std::int32_t>>();
    stateMachine->AddState(0, [this] { EnterStart(); });
    stateMachine->AddState(
        1, nullptr, [this] { TickRunner(); }, [this] { ExitShowing(); });
    // State 2 has no tick, so the runner stands still while closing.
    stateMachine->AddState(2, nullptr, nullptr, [this] { ExitShowing(); });
    stateMachine->AddState(3);
    stateMachine->AddState(4, [this] { EnterOver(); });
}

void StartupNoticeSequence::RefreshEntries() {
    for (const eng::Ref<StartupNoticeEntry>& entry : entries) {
        if (!entry)
            continue;
        UiExtensions::SetObjectActive(entry->gameObject(), entry->settings.isEnabled);
        ShowGraphic(*entry, false);
        // An entry for languages 1 and 2 is switched off when the current language is 3; an empty
        // list passes in any language.
        const bool shown =
            IsGroupBelowTwo(entry->settings.group) &&
            (entry->settings.languages.empty() || HasCurrentLanguage(entry->settings.languages));
        UiExtensions::SetObjectActive(entry->gameObject(), entry->settings.isEnabled && shown);
    }
    if (skipButton) {
        // Clearing first keeps one listener however often Initialize runs. The listener looks up
        // clickAction at click time, so the action can change without touching the button.
        skipButton->onClick.RemoveAllListeners();
        skipButton->onClick.AddListener([this] { InvokeClickAction(); });
    }
}

bool StartupNoticeSequence::HasCurrentLanguage(const std::vector<std::int32_t>& languages) {
    const std::int32_t current = ConfigManager::Instance().GetLanguageId();
    return std::find(languages.begin(), languages.end(), current) != languages.end();
}

void StartupNoticeSequence::EnterStart() {
    StartSequence();
}

void StartupNoticeSequence::StartSequence() {
    currentIndex = 0;
    shownEntries.clear();
    std::vector<StartupNoticeEntry*> collected;
    // An entry under an inactive parent is left out too. shownEntries serves the counts in Skip
    // and the log, while the routine walks its own list.
    for (const eng::Ref<StartupNoticeEntry>& entry : entries)
        if (entry && entry->settings.isEnabled && entry->gameObject()->activeInHierarchy()) {
            shownEntries.push_back(entry);
            collected.push_back(entry.get());
        }
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // but captures would die with the lambda object while the routine still waits.
    runner.Add(CoroutineTask::Create(
        [](StartupNoticeSequence* self, std::vector<StartupNoticeEntry*> list) -> eng::Routine {
            co_yield nullptr;
            self->StartCoroutine(self->SequenceRoutine(std::move(list)));
        }(this, std::move(collected))));
    runner.Start();
}

void StartupNoticeSequence::TickRunner() {
    runner.Update();
}

void StartupNoticeSequence::UpdateStates() {
    stateMachine->Update();
}

void StartupNoticeSequence::GoToState1() {
    stateMachine->ChangeState(1);
}

void StartupNoticeSequence::BeginClose() {
    stateMachine->ChangeState(2);
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(0.0f);
}

bool StartupNoticeSequence::IsSkipPressed() {
    return (InputManager::HasInstance() && InputManager::Instance()->IsAnyInput()) || skipRequested;
}

// With 3 notices shown the final index is 2, so a request at index 2 is ignored unless
// allowSkipOnFinal is set.
void StartupNoticeSequence::Skip() {
    // The last entry is the last one shown: hidden entries are not counted.
    if (!allowSkipOnFinal && currentIndex >= static_cast<std::int32_t>(shownEntries.size()) - 1)
        return;
    skipRequested = true;
}

void StartupNoticeSequence::InvokeClickAction() {
    if (clickAction)
        clickAction();
}

void StartupNoticeSequence::NotifyFinished() {
    if (onFinished)
        onFinished();
}

void StartupNoticeSequence::Update() {
    // Leaves state 0 only when the machine really holds a state, so nothing advances before
    // Initialize.
    if (stateMachine->CurrentKey() == 0 && stateMachine->HasCurrentState())
        GoToState1();
    UpdateStates();
}

void StartupNoticeSequence::ExitShowing() {
    // A click after the notices have ended must no longer reach Skip.
    clickAction = nullptr;
}

void StartupNoticeSequence::EnterOver() {
    NotifyFinished();
}

eng::Routine StartupNoticeSequence::SequenceRoutine(std::vector<StartupNoticeEntry*> list) {
    const std::int32_t count = static_cast<std::int32_t>(list.size());
    // currentIndex is a member because Skip and the log read it while this routine waits. An empty
    // list goes straight to state 4.
    while (currentIndex != count) {
        StartupNoticeEntry* entry = currentIndex >= 0 && currentIndex < count
                                        ? list[static_cast<std::size_t>(currentIndex)]
                                        : nullptr;
        co_yield EntryRoutine(entry);
        ++currentIndex;
    }
    stateMachine->ChangeState(4);
}

eng::Routine StartupNoticeSequence::EntryRoutine(StartupNoticeEntry* entry) {
    // The list holds raw pointers, and an entry may be destroyed while earlier notices play.
    if (entry == nullptr || !eng::Alive(entry))
        co_return;
    // A copy, so changes to the entry's settings during its display have no effect on this run.
    const StartupNoticeData settings = entry->settings;
    // On this path the notice stays up for fadeSeconds; the hold time and skip settings are not
    // read.
    if (!settings.fades) {
        ShowGraphic(*entry, true);
        co_yield eng::WaitForSeconds{fadeSeconds};
        ShowGraphic(*entry, false);
        co_return;
    }
    Log::Instance().Write(LogLevel::General, "Start-up notice " + std::to_string(currentIndex + 1) + " of " +
                                                 std::to_string(shownEntries.size()) + " shown (" +
                                                 entry->gameObject()->name() + ")");
    fadeStart = eng::Time::timeSinceLevelLoad();
    // Made transparent before it is shown, or it could flash at full strength before the fade.
    entry->SetColor(WithAlpha(entry->GetColor(), 0.0f));
    ShowGraphic(*entry, true);
    while (entry->GetColor().a < 1.0f) {
        // With fadeSeconds at 0.5, a frame 0.1 seconds after fadeStart gives t = 0.2 and so alpha
        // 0.2.
        const float t = (eng::Time::timeSinceLevelLoad() - fadeStart) / fadeSeconds;
        entry->SetColor(WithAlpha(entry->GetColor(), eng::Mathf::Lerp(0.0f, 1.0f, t)));
        co_yield nullptr;
    }
    float held = 0.0f;
    // Drops a request left from an earlier notice or from the fade-in, which would otherwise skip
    // this one.
    skipRequested = false;
    while (held < settings.holdSeconds) {
        // The test is strict, so at a limit of 1 second a hold of exactly 1.0 still waits. A
        // notice whose holdSeconds is not above the limit cannot be skipped.
        if (settings.isSkippable && held > settings.skippableAfterSeconds) {
            clickAction = [this] { Skip(); };
            if (IsSkipPressed()) {
                Log::Instance().Write(LogLevel::General,
                                      "Start-up notice " + std::to_string(currentIndex + 1) + " skipped");
                ShowGraphic(*entry, false);
                co_return;  // a skipped notice goes without its fade-out
            }
        }
        held += eng::Time::deltaTime();
        co_yield nullptr;
    }
    fadeStart = eng::Time::timeSinceLevelLoad();
    entry->SetColor(WithAlpha(entry->GetColor(), 1.0f));
    while (entry->GetColor().a > 0.0f) {
        const float t = (eng::Time::timeSinceLevelLoad() - fadeStart) / fadeSeconds;
        entry->SetColor(WithAlpha(entry->GetColor(), eng::Mathf::Lerp(1.0f, 0.0f, t)));
        co_yield nullptr;
    }
    // Leaves a blank pause before the next notice: the graphic is still active but fully
    // transparent.
    co_yield eng::WaitForSeconds{fadeSeconds};
    ShowGraphic(*entry, false);
}

}  // namespace game
