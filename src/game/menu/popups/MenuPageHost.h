#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class MenuHostPage;

// A host of menu pages built one kind at a time: a page's prefab is named by its kind's key followed by the
// host's page suffix (the asset-name table's menu page group), copied under the page parent, and the host
// waits until the page reports ready before it stores it in its page table (kind to page). A kind whose
// prefab is missing gets an empty entry at once, with a log line naming its key, instead of a wait for a page
// that would never report ready. Main thread only.
class MenuPageHost : public eng::MonoBehaviour {
public:
    static constexpr const char* kPageGroup = "ui_menu_page";

    // The asset-name table group of the pages.
    std::string pageGroup = kPageGroup;

    // Prefab settings.
    eng::Ref<eng::GameObject> pageParent;
    std::string pageSuffix;
    // The asset key of each page kind.
    std::map<std::int32_t, std::string> kindKeys;

    // The single page's key, and the one build variant 6 uses in its place.
    std::string singlePageKey;
    std::string variantPageKey;
    static constexpr std::int32_t kSecondKeyVariant = 6;

    // The page of each loaded kind; an empty entry for a kind whose page could not be made.
    std::map<std::int32_t, eng::Ref<eng::GameObject>> pages;
    // The page the single-page loader made.
    eng::Ref<eng::GameObject> singlePage;

    // Loads the page of KIND: yields until a made page reports ready (MenuHostPage::MarkReady), then writes
    // the table's entry; the fixed-kind loader loads kind 2 into entry 0.
    eng::Routine LoadPageRoutine(std::int32_t kind);
    eng::Routine LoadFixedPageRoutine();
    // The single page (its fixed key) under the page parent, stored once ready; a missing one is an error.
    eng::Routine LoadSinglePageRoutine();
    // The single page's key (in build variant 6 the variant's key) under PARENT, waited for when made and
    // then written in the page table under ENTRY (empty when it could not be made).
    eng::Routine LoadKeyedPageRoutine(eng::GameObject* parent, std::int32_t entry);

    std::string TypeName() const override { return "MenuPageHost"; }

private:
    eng::Routine LoadInto(std::int32_t kind, std::int32_t entry);
    eng::Routine LoadEntry(std::string key, eng::GameObject* parent, std::int32_t entry);
    eng::GameObject* MakePage(const std::string& key, eng::GameObject* parent);
    // The page component of a made page's object (none when not made or not a page), and the log line when
    // none.
    MenuHostPage* PageOf(eng::GameObject* made, const std::string& key) const;
};

}  // namespace game
