#include "game/ui/managers/MenuSceneRoot.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/state/party/CharacterRoster.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/MenuPanelManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

void TellMenuStep(const std::string& step) {
    if (const auto& observer = MenuSceneRoot::Observer())
        observer(step);
}

MenuWindowHost& RequireMenuHost() {
    if (!MenuWindowHost::HasInstance())
        throw eng::NullReferenceException("MenuSceneRoot: there is no menu window host");
    return *MenuWindowHost::Instance();
}

}  // namespace

const std::vector<std::string>& MenuSceneRoot::FrameOrder() {
    static const std::vector<std::string> order{"MenuWindowHost::Refresh", "MenuWindowHost::Step",
                                                "MenuPanelManager::PreUpdate", "MenuPanelManager::Update"};
    return order;
}

std::function<void(const std::string&)>& MenuSceneRoot::Observer() {
    static std::function<void(const std::string&)> observer;
    ENG_REGISTER_STATIC_RESET([] { Observer() = nullptr; });
    return observer;
}

void MenuSceneRoot::Initialize() {
    auto start = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    start->Add(CoroutineTask::Create(StartRoutine()));
    if (MainSceneOwner* owner = MainSceneOwner::Reach(GetOwnerRoot()))
        owner->EnqueueTask(RunnerTask::Create(start));
}

eng::Routine MenuSceneRoot::StartRoutine() {
    const eng::Ref<MenuWindowHost> host(&RequireMenuHost());
    if (!host->IsReady()) {
        // Each step runs on the host (the owner's runner steps this routine without nesting); one that has
        // not ended within the limit is named in one error line and the menu stays away (a failed load is the
        // host's own error line).
        const char* const names[] = {"preparation", "set-up"};
        for (const char* what : names) {
            if (!host)
                break;
            eng::Coroutine running =
                host->StartCoroutine(what == names[0] ? PrepareMenu() : host->Setup(false));
            int frames = 0;
            while (!running.IsFinished() && frames < kStartFrameLimit && host) {
                ++frames;
                co_yield nullptr;
            }
            if (!running.IsFinished()) {
                eng::Debug::LogError(fmt::format("MenuSceneRoot: the menu's {} did not end in {} frames",
                                                 what, kStartFrameLimit));
                break;
            }
        }
    }
    started_ = true;
}

void MenuSceneRoot::OnStateUpdate(int /*state*/) {
    if (MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->IsReady())
        UpdateMenu();
}

eng::Routine MenuSceneRoot::PrepareMenu() {
    MenuWindowHost& host = RequireMenuHost();
    co_yield host.LoadController([] {});
    co_yield host.LoadPanels([] {});
    CharacterRoster::RefreshAllCharacters();
}

void MenuSceneRoot::StartMenuRoutine() {
    StartCoroutine(RequireMenuHost().StartPanelRoutine(1));
}

void MenuSceneRoot::UpdateMenu() {
    MenuWindowHost& host = RequireMenuHost();
    ++menuUpdates_;
    const std::vector<std::string>& order = FrameOrder();
    TellMenuStep(order[0]);
    host.Refresh();
    TellMenuStep(order[1]);
    host.Step();
    MenuPanelManager& panels = MenuPanelManager::Instance();
    TellMenuStep(order[2]);
    panels.PreUpdate();
    TellMenuStep(order[3]);
    panels.Update();
}

}  // namespace game
