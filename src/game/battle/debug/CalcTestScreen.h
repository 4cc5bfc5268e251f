#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/battle/debug/CalcTestRunner.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace game {

class BattleUnitStatus;
class CharacterBuildPanel;
class MonsterStatusPanel;
class RecordPickerPanel;

// The battle calculation test screen, a developer scene's page: a party character built from master data,
// a monster, a command and a repeat count; its two run buttons run the command's effect handlers between the
// two (the character acting, or the monster) and the statistics panel shows what came out. The run buttons
// take clicks only while all three choices exist. Main thread only.
class CalcTestScreen : public eng::MonoBehaviour {
public:
    eng::Ref<MonsterStatusPanel> monsterPanel;
    eng::Ref<CharacterBuildPanel> characterPanel;
    eng::Ref<RecordPickerPanel> commandPicker;
    eng::Ref<eng::InputField> countField;
    eng::Ref<eng::Text> countWarning;
    eng::Ref<eng::Button> forwardButton;
    eng::Ref<eng::Button> reverseButton;
    eng::Ref<eng::Button> copyButton;

    CalcTestRunner runner;
    CalcStatsPanel stats;
    NumberInputPanel count;

    CalcTestScreen();
    ~CalcTestScreen() override;
    // The service hub's providers, the battle's task factory for the build variant, the panels' set-up and
    // the buttons bound; the count field starts at 1.
    void Setup();
    void CollectInputs();
    void OnRunForward();
    void OnRunReverse();
    void OnCopy();
    void RefreshButtons();
    void Update() override { RefreshButtons(); }
    bool CanRun() const;
    // Whether a run was started and has not finished.
    bool IsRunning() const { return running_; }
    // Runs that ran to their end.
    std::int32_t finishedRuns() const { return finishedRuns_; }
    const std::string& lastReport() const { return lastReport_; }
    std::string TypeName() const override { return "CalcTestScreen"; }

private:
    eng::Routine RunRoutine(bool forward);

    std::unique_ptr<BattleUnitStatus> monsterStatus_;
    bool running_ = false;
    std::int32_t finishedRuns_ = 0;
    std::string lastReport_;
};

// The root of the calculation test, a developer scene of its own: its boot brings up only what the screen
// needs, one step per resumption: (1) the asset loader, the build variant's hooks and the service hub's
// providers, the event command table and cleared script variables, then the data (the registry table, then
// master data); (2) the message tables; (3) the screen's set-up and the ready line. Nothing of the game's
// flow starts it: the host does with a developer option.
class CalcTestScene : public eng::MonoBehaviour {
public:
    static constexpr const char* kRegistryAddress = "registry";
    static constexpr const char* kReadyLine = "Calculation test: the screen is up";

    eng::Ref<CalcTestScreen> screen;
    // Run once the service hub's providers are installed (the host completes them there).
    std::function<void()> onProvidersInstalled;

    void Start() override;
    eng::Routine BootRoutine();
    eng::Routine LoadData();
    bool IsReady() const { return ready_; }
    const std::vector<std::int32_t>& stepsRun() const { return steps_; }
    std::string TypeName() const override { return "CalcTestScene"; }

private:
    std::vector<std::int32_t> steps_;
    bool ready_ = false;
};

}  // namespace game
