/*
 * Makes menu pages from named prefabs and stores each one once it is ready. The loaders by kind
 * build their key in LoadInto, the keyed loader picks one of two fixed keys, and both end in
 * LoadEntry, which makes the page, waits and writes the table. The single-page loader takes the
 * same steps but writes its own field, and leaves that field unchanged when the page cannot be
 * made.
 */
#include "game/menu/popups/MenuPageHost.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/menu/popups/MenuHostPage.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"

namespace game {

eng::Routine MenuPageHost::LoadPageRoutine(std::int32_t kind) {
    return LoadInto(kind, kind);
}

eng::Routine MenuPageHost::LoadFixedPageRoutine() {
    // Entry 0 is also the one LoadPageRoutine(0) writes, so of the two the load that finishes last
    // stays in the table.
    return LoadInto(2, 0);
}

eng::GameObject* MenuPageHost::MakePage(const std::string& key, eng::GameObject* parent) {
    return eng::Alive(parent) ? CopyNamedPrefab(pageGroup, key, parent) : nullptr;
}

MenuHostPage* MenuPageHost::PageOf(eng::GameObject* made, const std::string& key) const {
    MenuHostPage* page = made != nullptr ? made->GetComponent<MenuHostPage>() : nullptr;
    if (page == nullptr)
        eng::Debug::LogError(fmt::format("Menu pages: the page {}/{} is not loaded", pageGroup, key));
    return page;
}

eng::Routine MenuPageHost::LoadSinglePageRoutine() {
    const eng::Ref<MenuPageHost> self = this;
    MenuHostPage* page = PageOf(MakePage(singlePageKey, pageParent.get()), singlePageKey);
    if (page == nullptr)
        co_return;
    const eng::Ref<MenuHostPage> held = page;
    // A page destroyed during the wait ends it too; otherwise the routine would wait for a report
    // that cannot come.
    co_yield eng::WaitUntil{[held] { return !held || held->IsReady(); }};
    if (self && held)
        self->singlePage = held->gameObject();
}

eng::Routine MenuPageHost::LoadKeyedPageRoutine(eng::GameObject* parent, std::int32_t entry) {
    return LoadEntry(ConfigManager::GetVariantId() == kSecondKeyVariant ? variantPageKey : singlePageKey,
                     parent, entry);
}

eng::Routine MenuPageHost::LoadInto(std::int32_t kind, std::int32_t entry) {
    const auto known = kindKeys.find(kind);
    // An unknown kind leaves only the suffix as the key: with kind 3 mapped to "shop" and the
    // suffix "_page", kind 3 asks for "shop_page" and kind 9 for "_page".
    const std::string key = (known != kindKeys.end() ? known->second : std::string()) + pageSuffix;
    return LoadEntry(key, pageParent.get(), entry);
}

// The key is taken by value because the routine's body can run after the caller's own string is
// gone.
eng::Routine MenuPageHost::LoadEntry(std::string key, eng::GameObject* parent, std::int32_t entry) {
    const eng::Ref<MenuPageHost> self = this;
    const eng::Ref<MenuHostPage> held = PageOf(MakePage(key, parent), key);
    if (held)
        co_yield eng::WaitUntil{[held] { return !held || held->IsReady(); }};
    // The host went with its scene: nothing is written. A page that could not be made leaves its entry empty.
    if (self)
        self->pages[entry] = held ? held->gameObject() : nullptr;
}

}  // namespace game
