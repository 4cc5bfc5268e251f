/*
 * Brings the services up in order inside a coroutine, wakes the page and waits for its loading,
 * then opens it with a callback that ends the run.
 */
#include "game/app/MessageCheckEntry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/app/DebugSceneEntry.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/debug/MessageCheckPage.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

void MessageCheckEntry::Start() {
    StartCoroutine(StartRoutine());
}

eng::Routine MessageCheckEntry::StartRoutine() {
    AssetLoader::Instance()->Init();
    BuildVariantHolder::Instance();
    ServiceHub::Instance().InstallProviders();
    co_yield DebugSceneEntry::MasterDataRoutine();
    // Without a page the routine ends here, so ready_ and closed_ both stay false.
    if (!page)
        co_return;
    // The page's own start loads the fonts and the message tables.
    page->gameObject()->SetActive(true);
    while (!page->IsLoaded())
        co_yield nullptr;
    MessageWindow::Instance()->Initialize();
    page->Open([this] {
        // Set before the quit is requested, so IsClosed() already holds by then.
        closed_ = true;
        eng::Application::Quit();
    });
    eng::Debug::Log(kReadyLine);
    ready_ = true;
}

}  // namespace game
