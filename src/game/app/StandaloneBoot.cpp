/*
 * Brings up a single UI screen through chained coroutines. Start runs MainRoutine, which scales
 * the content root, initialises the asset loader, waits for LoadRoutine and then the fonts, clears
 * user data, resets the key bindings and sets state to 1. LoadRoutine ends by starting the overlay
 * and screen coroutines without waiting for them, so the first screen may open on either side of
 * that last step; stateAtFirstScreen_ records which. Update runs beside this chain and drives the
 * guide toggle.
 */
#include "game/app/StandaloneBoot.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/app/BootController.h"
#include "game/app/SamplePrefabs.h"
#include "game/core/common/ScreenUtil.h"
#include "game/data/master/MasterData.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuGuide.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/UiScreenManager.h"

namespace game {

float StandaloneBoot::ContentScale() {
    // A 1024 by 768 screen reduces to 4:3 and gets 0.75; 1920 by 1080 reduces to 16:9 and keeps
    // 1.0.
    return ScreenUtil::IsAspect(4, 3) ? 0.75f : 1.0f;
}

void StandaloneBoot::Start() {
    StartCoroutine(MainRoutine());
}

void StandaloneBoot::Update() {
    if (toggleState_ == 0) {
        // The press is just recorded here; the guide is first stepped on the following Update.
        if (InputManager::Instance()->IsHeld(InputAction::Option1, InputManager::kAllDevices))
            toggleState_ = 1;
        return;
    }
    MenuGuide* guide = MenuOverlayController::Instance()->guideHost();
    if (guide != nullptr)
        guide->StepGuide();
    // Tested after the step, so a guide that closes in this step resets the toggle in the same
    // frame. A missing guide host resets it too.
    if (guide == nullptr || !guide->IsGuideOpen())
        toggleState_ = 0;
}

eng::Routine StandaloneBoot::MainRoutine() {
    const float scale = ContentScale();
    contentRoot->transform()->set_localScale({scale, scale, 1.0f});
    AssetLoader::Instance()->Init();
    co_yield LoadRoutine();
    co_yield FontManager::Instance()->LoadRoutine(false);
    UserDataManager::Instance().Clear();
    KeyBindingSetup::ResetToDefaults();
    state = 1;
}

eng::Routine StandaloneBoot::LoadRoutine() {
    co_yield LoadRegistryTable();
    // The name table names master tables, so the tables are registered (not loaded) before it reads.
    const eng::Ref<MasterData> data = MasterData::Instance();
    data->Initialize();
    NameMapTable& names = NameMapTable::Instance();
    // The sample's prefabs are built by code: their builders are registered before anything loads them.
    SamplePrefabs::RegisterNamed(names);
    SamplePrefabs::RegisterParts();
    names.LoadAll();
    for (int frame = 0; !names.IsAllLoaded(); ++frame) {
        // The loaded test comes first, so assets that finish during the last wait raise no error.
        // Frames 0 to 3599 each yield once; frame 3600 logs and leaves the loop.
        if (frame == kAssetWaitFrames) {
            eng::Debug::LogError(
                "StandaloneBoot: the named UI assets did not load; the start goes on without them");
            break;
        }
        co_yield nullptr;
    }
    MessageTable::Instance()->Reset();
    co_yield data->LoadRoutine();
    co_yield PrefabFactory::Instance()->StartupRoutine();
    co_yield MessageTable::Instance()->LoadRoutine();
    const eng::Ref<MenuOverlayController> focus = MenuOverlayController::Instance();
    StartCoroutine(focus->StartupRoutine());
    const eng::Ref<UiScreenManager> screens = UiScreenManager::Instance();
    // The callback reads state when the screen opens: 0 if MainRoutine is still on the fonts, 1 if
    // it has finished.
    StartCoroutine(screens->OpenRoutine([this] {
        firstScreenOpen_ = true;
        stateAtFirstScreen_ = state;
        eng::Debug::Log("StandaloneBoot: the first screen is open");
    }));
    StartCoroutine(screens->SetupRoutine(0, false));
}

eng::Routine StandaloneBoot::LoadRegistryTable() {
    co_yield BootController::LoadRegistryTableRoutine();
}

}  // namespace game
