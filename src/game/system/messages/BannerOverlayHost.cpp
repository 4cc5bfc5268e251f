/*
 * Keeps the notice's text and shown flag and passes changes on to a banner view once there is one.
 * Init starts a coroutine that loads the prefab and copies it under the parent, and Adopt takes
 * the copy into the view slot.
 */
#include "game/system/messages/BannerOverlayHost.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

BannerOverlayHost& BannerOverlayHost::Instance() {
    return eng::Engine::Current().Service<BannerOverlayHost>();
}

void BannerOverlayHost::Init(eng::GameObject* parent) {
    if (view_)
        return;
    // Checked before the asset loader, so a game without a banner gets this plain log line and not
    // the error below.
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("BannerOverlayHost: the name table names no banner for {}/{}; the "
                                          "notice keeps its text only",
                                          kPrefabGroup, kPrefabKey));
        return;
    }
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError("BannerOverlayHost: no asset loader to load the banner view");
        return;
    }
    AssetLoader::Instance()->StartCoroutine(MakeView(eng::Ref<eng::GameObject>(parent)));
}

eng::Routine BannerOverlayHost::MakeView(eng::Ref<eng::GameObject> parent) {
    // Shared ownership lets the loading routine and this one use the same flag across frames.
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames("BannerOverlayHost", kPrefabGroup, kPrefabKey, loaded);
    BannerOverlayHost& host = Instance();
    // The view is checked again after the wait: a second Init during loading starts another
    // routine, and an Adopt may have filled the slot. Whichever comes later stops here.
    if (!*loaded || host.view_)
        co_return;
    host.Adopt(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent.get()));
    if (!host.view_)
        eng::Debug::LogError(
            fmt::format("BannerOverlayHost: no banner view from the prefab {}/{}", kPrefabGroup, kPrefabKey));
}

void BannerOverlayHost::Adopt(eng::GameObject* copy) {
    // Take may find no view in the copy; the slot then stays empty and MakeView logs the error.
    if (IBannerView* made = view_.Take(copy)) {
        made->Initialize();
        made->Hide();
    }
}

void BannerOverlayHost::SetText(const std::string& messageKey) {
    const std::string message = MessageTable::HasInstance() ? MessageTable::Instance()->Get(messageKey) : "";
    text_ = TextMarkup::StripTags(message);
    displayMode_ = kDisplayMode;
    // The text is stored first, so GetText answers the same with or without a view.
    if (IBannerView* shown = view())
        shown->SetText(text_, displayMode_);
}

void BannerOverlayHost::Show() {
    shown_ = true;
    // The window object is switched only when there is no view; the two are never driven together.
    if (IBannerView* shown = view())
        shown->Show();
    else if (eng::GameObject* object = window.get())
        object->SetActive(true);
}

void BannerOverlayHost::Hide() {
    shown_ = false;
    ++hides_;
    if (IBannerView* shown = view())
        shown->Hide();
    else if (eng::GameObject* object = window.get())
        object->SetActive(false);
}

}  // namespace game
