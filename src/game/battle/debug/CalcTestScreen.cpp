/*
 * Boots the calculation test scene and drives its page. The boot coroutine loads the data and
 * messages before it sets up the screen, since the pickers and labels draw on them. From then on a
 * run button gathers the panels' choices into the runner and starts a coroutine that waits for the
 * run to end. A running flag, shared by the button refresh, the click handlers and that coroutine,
 * keeps runs from overlapping.
 */
#include "game/battle/debug/CalcTestScreen.h"

#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/debug/CalcTestPanels.h"
#include "game/battle/effects/EffectPreviewScene.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// The selections the handlers read: the formula rules (step 0) and the action-task factory (step 3).
constexpr int kFormulaRulesSelection = 0;
constexpr int kTaskFactorySelection = 3;

}  // namespace

// --- CalcTestScreen ------------------------------------------------------------------------------------

CalcTestScreen::CalcTestScreen() {
    // Takes the runner's default so that the field's first text and the value used without any
    // typing are the same.
    count.value = runner.repeatCount;
}

// Defined here because the unique_ptr member needs the complete BattleUnitStatus to delete it, and
// the header only declares that type.
CalcTestScreen::~CalcTestScreen() = default;

void CalcTestScreen::Setup() {
    ServiceHub::Instance().InstallProviders();
    BattleImplementations::InitSelector(kFormulaRulesSelection);
    BattleImplementations::InitSelector(kTaskFactorySelection);
    runner.stats = &stats;
    if (characterPanel) {
        // The statistics write into the character panel's line view, so run results appear in the
        // same list as that panel's output.
        stats.lineView = characterPanel->lineView;
        characterPanel->Setup();
    }
    if (monsterPanel)
        monsterPanel->Setup();
    if (commandPicker)
        commandPicker->Setup();
    if (countField) {
        countField->set_text(std::to_string(count.value));
        // The warning text is set on every change, so a valid number clears an earlier warning.
        // Rejected text leaves the last good count in force.
        countField->onValueChanged.AddListener([this](const std::string& text) {
            count.OnTextChanged(text);
            if (countWarning)
                countWarning->set_text(count.warning());
        });
    }
    if (forwardButton)
        forwardButton->onClick.AddListener([this] { OnRunForward(); });
    if (reverseButton)
        reverseButton->onClick.AddListener([this] { OnRunReverse(); });
    if (copyButton)
        copyButton->onClick.AddListener([this] { OnCopy(); });
    RefreshButtons();
}

// Replacing the monster status destroys the previous one, to which the runner holds a raw pointer,
// so this must not be called during a run. The repeat count is copied too: typing in the field
// mid-run affects the next run.
void CalcTestScreen::CollectInputs() {
    monsterStatus_ = monsterPanel ? monsterPanel->CreateStatus() : nullptr;
    runner.second = monsterStatus_.get();
    runner.first = characterPanel ? characterPanel->BuiltStatus() : nullptr;
    runner.command = commandPicker ? commandPicker->chosen : nullptr;
    runner.repeatCount = count.value;
}

bool CalcTestScreen::CanRun() const {
    return monsterPanel && monsterPanel->chosen != nullptr && characterPanel &&
           characterPanel->BuiltStatus() != nullptr && commandPicker && commandPicker->chosen != nullptr;
}

void CalcTestScreen::RefreshButtons() {
    // One run at a time: its statuses live until it ends.
    const bool enabled = CanRun() && !running_;
    if (forwardButton)
        forwardButton->set_interactable(enabled);
    if (reverseButton)
        reverseButton->set_interactable(enabled);
}

void CalcTestScreen::OnRunForward() {
    // Checked again here because the buttons' state is refreshed from Update and may lag behind
    // the choices.
    if (!CanRun() || running_)
        return;
    CollectInputs();
    StartCoroutine(RunRoutine(true));
}

void CalcTestScreen::OnRunReverse() {
    if (!CanRun() || running_)
        return;
    CollectInputs();
    StartCoroutine(RunRoutine(false));
}

eng::Routine CalcTestScreen::RunRoutine(bool forward) {
    running_ = true;
    RefreshButtons();
    // Yielding the inner routine suspends this one until the run has finished; the flag is cleared
    // after that, and the next Update enables the buttons again.
    co_yield forward ? runner.RunForward() : runner.RunReverse();
    running_ = false;
    ++finishedRuns_;
}

void CalcTestScreen::OnCopy() {
    lastReport_ = stats.CopyReport();
}

// --- CalcTestScene -------------------------------------------------------------------------------------

void CalcTestScene::Start() {
    StartCoroutine(BootRoutine());
}

eng::Routine CalcTestScene::BootRoutine() {
    // Each number is recorded as its step begins, so {1, 2} means that message loading was reached
    // but the screen set-up was not.
    steps_.push_back(1);
    AssetLoader::Instance()->Init();
    BuildVariantHolder::Instance();
    ServiceHub::Instance().InstallProviders();
    if (onProvidersInstalled)
        onProvidersInstalled();
    EventManager::Instance()->SetCommandTable();
    ScriptVariables::Instance().Clear();
    co_yield LoadData();
    steps_.push_back(2);
    MessageTable::Instance()->Reset();
    co_yield MessageTable::Instance()->LoadRoutine();
    steps_.push_back(3);
    if (screen)
        screen->Setup();
    // Set last, so IsReady stays false while any of the loads above is still pending.
    ready_ = true;
    eng::Debug::Log(kReadyLine);
}

eng::Routine CalcTestScene::LoadData() {
    AssetLoader& loader = *AssetLoader::Instance();
    loader.LoadAs<eng::TextAsset>(kRegistryAddress);
    co_yield nullptr;
    // A load that failed is dropped by the loader, so the wait ends then too.
    while (!loader.IsLoaded(kRegistryAddress) && loader.IsLoading(kRegistryAddress))
        co_yield nullptr;
    // Placed after the wait because it follows the registry load, and before master data starts to
    // load.
    EffectPreviewScene::InstallRegistryStore("CalcTestScene");
    const eng::Ref<MasterData>& data = MasterData::Instance();
    data->Initialize();
    co_yield data->LoadRoutine();
}

}  // namespace game
