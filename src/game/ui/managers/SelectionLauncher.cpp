/*
 * Loads the entry selection screen and its pictures, makes the screen under its parent and opens
 * it for a waiting script. NeededAssets is the one list that starting, polling and failure checks
 * all work from. Open raises busy_, and Close or a failed load lowers it; both ways write three
 * script variables, with zeros when there is no screen to read. The screen takes its requested
 * states through Tick.
 */
#include "game/ui/managers/SelectionLauncher.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

namespace {
// The build variant that loads the extras and the entry pictures with the screen.
constexpr std::int32_t kExtrasVariant = 6;

// Asks the registry first, so an unregistered pair reads as not loaded and the loader is not asked
// about it.
bool IsLoadedPair(const std::string& group, const std::string& name) {
    return AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(group, name) &&
           AssetLoader::Instance()->IsLoadedByName(group, name);
}
}  // namespace

std::vector<SelectionLauncher::Needed> SelectionLauncher::NeededAssets() const {
    std::vector<Needed> needed{{AssetKind::Prefab, panelGroup, kPanelName}};
    // Every other variant needs the panel prefab alone.
    if (ConfigManager::GetVariantId() != kExtrasVariant)
        return needed;
    // The names count from 1: an extraCount of 3 asks for the prefix followed by 1, 2 and 3.
    for (std::int32_t n = 1; n <= extraCount; ++n)
        needed.push_back({AssetKind::Sprite, extraGroup, kExtraPrefix + std::to_string(n)});
    const MenuEntryHook* hook = ServiceHub::Instance().Hook<MenuEntryHook>();
    const auto table = hook != nullptr ? hook->GetEntryList() : std::nullopt;
    if (table.has_value())
        for (const auto& [entryId, value] : *table) {
            (void)value;
            const auto chain = EntrySelectScreen::FollowChain(entryId);
            if (!chain.has_value())
                continue;
            needed.push_back({AssetKind::Sprite, chain->group, chain->firstName});
            const std::vector<std::string> names = ObjectRegistry::Instance().GetAllInGroup(chain->group);
            // The second picture is optional. It is listed only when registered, because FirstLost
            // takes an unregistered asset as lost and the whole load would fail. The first picture
            // is listed either way, so it must be registered.
            if (std::find(names.begin(), names.end(), chain->secondName) != names.end())
                needed.push_back({AssetKind::Sprite, chain->group, chain->secondName});
        }
    needed.push_back({AssetKind::Sprite, kFinalGroup, kFinalName});
    return needed;
}

void SelectionLauncher::StartLoads() {
    if (!AssetLoader::HasInstance())
        return;
    AssetLoader& loader = *AssetLoader::Instance();
    for (const Needed& asset : NeededAssets()) {
        if (!ObjectRegistry::Instance().Contains(asset.group, asset.name))
            continue;  // FirstLost names it
        if (asset.kind == AssetKind::Prefab)
            loader.TryLoadByName<eng::GameObject>(asset.group, asset.name, true);
        else
            loader.TryLoadByName<eng::Sprite>(asset.group, asset.name, true);
    }
}

bool SelectionLauncher::AreLoadsDone() const {
    for (const Needed& asset : NeededAssets())
        if (!IsLoadedPair(asset.group, asset.name))
            return false;
    return true;
}

// An asset is lost when it is unregistered, or neither loaded nor still loading. The result points
// into the list passed in, which must outlive it. The asset loader must exist, which LoadRoutine
// checks before each call.
const SelectionLauncher::Needed* SelectionLauncher::FirstLost(const std::vector<Needed>& needed) const {
    for (const Needed& asset : needed) {
        if (!ObjectRegistry::Instance().Contains(asset.group, asset.name))
            return &asset;
        const std::string address = ObjectRegistry::Instance().GetAddress(asset.group, asset.name);
        const AssetLoader& loader = *AssetLoader::Instance();
        if (!loader.IsLoaded(address) && !loader.IsLoading(address))
            return &asset;
    }
    return nullptr;
}

// A failure is lasting, as no method here lowers failed_: later loads end at once and Open answers
// with zeros.
void SelectionLauncher::Fail(const std::string& group, const std::string& name, const std::string& reason) {
    failed_ = true;
    PopupPrefabLoad::ReportFailure(TypeName(), group, name, reason);
}

// With everything loaded and the screen made, a call skips the loading but still initializes the
// screen and hides hideRoot.
eng::Routine SelectionLauncher::LoadRoutine() {
    if (!(AreLoadsDone() && panel_)) {
        // A load already under way makes the screen; a second would make it twice.
        if (loading_ || failed_)
            co_return;
        if (!AssetLoader::HasInstance()) {
            Fail(panelGroup, kPanelName, "cannot load: there is no asset loader");
            co_return;
        }
        loading_ = true;
        StartLoads();
        while (!AreLoadsDone()) {
            // Kept in a local because the pointer from FirstLost refers to an element of it.
            const std::vector<Needed> needed = NeededAssets();
            if (const Needed* lost = FirstLost(needed)) {
                Fail(lost->group, lost->name,
                     ObjectRegistry::Instance().Contains(lost->group, lost->name)
                         ? "did not load"
                         : "is not in the object registry");
                loading_ = false;
                co_return;
            }
            co_yield nullptr;
            // The loader can go while the routine is suspended, so it is looked up again before
            // the next pass uses it.
            if (!AssetLoader::HasInstance()) {
                Fail(panelGroup, kPanelName, "did not load: the asset loader went");
                loading_ = false;
                co_return;
            }
        }
        loading_ = false;
        InstantiatePanel();
        // InstantiatePanel has already reported the reason, so only the flag is set here, which
        // ends the wait in OpenRoutine.
        if (!panel_) {
            failed_ = true;
            co_return;
        }
    }
    if (panel_)
        panel_->Initialize();
    if (eng::Alive(hideRoot.get()))
        hideRoot->SetActive(false);
}

void SelectionLauncher::InstantiatePanel() {
    if (!eng::Alive(parent.get())) {
        PopupPrefabLoad::ReportFailure(TypeName(), panelGroup, kPanelName, "has no parent to go under");
        return;
    }
    eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), panelGroup, kPanelName, parent.get());
    if (made == nullptr)
        return;
    EntrySelectScreen* screen = made->GetComponent<EntrySelectScreen>();
    if (screen == nullptr) {
        PopupPrefabLoad::ReportFailure(TypeName(), panelGroup, kPanelName, "has no entry selection screen");
        return;
    }
    panel_ = screen;
    // A new screen starts closed and shows once OpenRoutine opens it.
    screen->Close();
}

void SelectionLauncher::Open() {
    // A second Open while one is under way is dropped, so one routine at a time waits for the
    // screen.
    if (busy_)
        return;
    // A screen that can never come: nothing is chosen, and the waiting script goes on.
    if (failed_) {
        WriteResults(0, 0, 0);
        return;
    }
    busy_ = true;
    StartCoroutine(OpenRoutine());
}

eng::Routine SelectionLauncher::OpenRoutine() {
    // If a load is already running, the one started here ends at once and the loop below waits for
    // the first.
    if (!panel_)
        StartCoroutine(LoadRoutine());
    // LoadRoutine sets panel_ and initializes the screen without yielding in between, so a screen
    // seen here after that load is ready to open.
    while (!panel_) {
        if (failed_) {
            busy_ = false;
            WriteResults(0, 0, 0);
            co_return;
        }
        co_yield nullptr;
    }
    panel_->Open();
}

void SelectionLauncher::Close() {
    if (eng::Alive(hideRoot.get()))
        hideRoot->SetActive(false);
    busy_ = false;
    EntrySelectScreen* screen = panel_.get();
    if (!eng::Alive(screen)) {
        WriteResults(0, 0, 0);
        return;
    }
    // The choice is read before the screen closes, so closing cannot change what the script gets.
    WriteResults(screen->GetEntryId(), screen->GetEntryRecordId(), screen->GetSelectedMemberId());
    screen->Close();
}

void SelectionLauncher::Tick() {
    if (eng::Alive(panel_.get()))
        panel_->ApplyRequestedState();
}

void SelectionLauncher::WriteResults(std::int32_t entry, std::int32_t record, std::int32_t member) {
    ScriptVariables& variables = ScriptVariables::Instance();
    variables.Set(ScriptVariableKind::VInt, kResultEntry, entry);
    variables.Set(ScriptVariableKind::VInt, kResultRecord, record);
    variables.Set(ScriptVariableKind::VInt, kResultMember, member);
}

}  // namespace game
