/*
 * Keeps one scroll panel and passes requests on to it, doing nothing while `panel_` is empty.
 * LoadRoutine brings in the prefab and lets Initialize copy it, while Adopt takes a panel from
 * elsewhere; both leave the panel set up but inactive. Text names go through GetText and
 * ParseScrollEntries to become one list of entries, which ShowRoutine builds over frames and
 * SetItems hands over in one call. A script therefore runs ShowRoutine and then StartRoll, or
 * StartWithItems alone.
 */
#include "game/ui/managers/UiPanelManager.h"

#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/ScrollPanel.h"

namespace game {

namespace {

// Joins the texts in the order of their names: texts of 3 and 2 entries give 5, and a name listed
// twice contributes twice.
std::vector<ScrollEntry> EntriesOf(const std::vector<std::string>& textNames) {
    std::vector<ScrollEntry> entries;
    for (const std::string& name : textNames) {
        std::vector<ScrollEntry> read = ParseScrollEntries(UiPanelManager::GetText(name));
        entries.insert(entries.end(), read.begin(), read.end());
    }
    return entries;
}

}  // namespace

void UiPanelManager::Tick() {
    if (panel_)
        panel_->Step();
}

ScrollPanel* UiPanelManager::GetPanel() const {
    return panel_.get();
}

void UiPanelManager::Adopt(ScrollPanel* panel) {
    // A null panel only clears the reference; the former panel is neither hidden nor destroyed
    // here.
    panel_ = panel;
    if (panel == nullptr)
        return;
    panel->Setup();
    UiExtensions::SetComponentActive(panel, false);
}

void UiPanelManager::Initialize() {
    if (panel_)
        return;
    eng::GameObject* made =
        CopyNamedPrefab(kAssetGroup, kPrefabKey, panelParent ? panelParent.get() : gameObject());
    auto* panel = made != nullptr ? made->GetComponent<ScrollPanel>() : nullptr;
    // Covers both a failed copy and a copy without the component; only the second leaves an object
    // to destroy.
    if (panel == nullptr) {
        eng::Debug::LogError(fmt::format("{}: the prefab {}/{} holds no scroll panel; none is shown",
                                         TypeName(), kAssetGroup, kPrefabKey));
        if (made != nullptr)
            eng::Object::Destroy(made);
        return;
    }
    panel_ = panel;
    panel->Setup();
    UiExtensions::SetComponentActive(panel, false);
}

eng::Routine UiPanelManager::LoadRoutine(std::function<void()> callback) {
    if (!panel_) {
        // Shared, because the loading routine reports its result through it frames later; it
        // starts as false, so Initialize runs only after a reported success.
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadNamedPrefabOverFrames(TypeName(), kAssetGroup, kPrefabKey, loaded);
        if (*loaded)
            Initialize();
    }
    LoadMessageEntries();
    if (callback)
        callback();
}

eng::Routine UiPanelManager::ShowRoutine(std::vector<std::string> textNames) {
    if (!panel_)
        co_return;
    UiExtensions::SetComponentActive(panel_.get(), true);
    // Active but unseen while the items are built; StartRoll is what makes the panel visible.
    panel_->SetVisible(false);
    co_yield panel_->BuildItems(EntriesOf(textNames));
    co_yield eng::WaitForSeconds{0.5f};
}

void UiPanelManager::SetItems(const std::vector<std::string>& textNames) {
    if (panel_)
        panel_->SetItems(EntriesOf(textNames));
}

void UiPanelManager::StartRoll(float seconds) {
    if (!panel_)
        return;
    panel_->SetVisible(true);
    panel_->SetDuration(seconds);
    panel_->Play();
}

void UiPanelManager::StartWithItems(const std::vector<std::string>& textNames, float seconds) {
    if (!panel_)
        return;
    SetItems(textNames);
    UiExtensions::SetComponentActive(panel_.get(), true);
    panel_->SetDuration(seconds);
    panel_->Play();
}

void UiPanelManager::Pause() {
    if (panel_)
        panel_->Pause();
}

void UiPanelManager::Resume() {
    if (panel_)
        panel_->Resume();
}

void UiPanelManager::SkipToEnd() {
    if (panel_)
        panel_->SkipToEnd();
}

bool UiPanelManager::IsBusy() const {
    return panel_ && panel_->IsBusy();
}

bool UiPanelManager::IsFinished() const {
    return panel_ && panel_->IsFinished();
}

void UiPanelManager::SetDuration(float seconds) {
    if (panel_)
        panel_->SetDuration(seconds);
}

void UiPanelManager::Hide() {
    if (!panel_)
        return;
    panel_->Reset();
    UiExtensions::SetComponentActive(panel_.get(), false);
}

std::string UiPanelManager::GetText(const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore() || !registry.Contains(kTextGroup, name))
        return std::string();
    const std::string address = registry.GetAddress(kTextGroup, name);
    // Current() is reached only after CurrentOrNull() has shown that an engine exists; an empty
    // address skips the load as well.
    eng::TextAsset* asset = eng::Engine::CurrentOrNull() != nullptr && !address.empty()
                                ? eng::Engine::Current().assets().LoadText(address)
                                : nullptr;
    return asset != nullptr ? asset->text() : std::string();
}

void UiPanelManager::LoadMessageEntries() {
    if (!MessageTable::HasInstance() || !MessageTable::Instance())
        return;
    std::istringstream lines(GetText(kMessageEntries));
    for (std::string line; std::getline(lines, line);) {
        // getline removes only the '\n', so a CRLF line end leaves a '\r' that would become part
        // of the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Splits at the first '=', so `a=b=c` gives the key `a` and the value `b=c`; spaces around
        // the sign are kept.
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos)
            continue;
        std::string value = line.substr(equals + 1);
        // The token is two characters and its replacement one: in `one\ntwo` it sits at 3, the
        // value shrinks from 8 characters to 7, and the search goes on at 4, just after the line
        // break.
        for (std::size_t at = value.find(kEscapeToken); at != std::string::npos;
             at = value.find(kEscapeToken, at + 1))
            value.replace(at, std::string_view(kEscapeToken).size(), "\n");
        MessageTable::Instance()->AddIfAbsent(line.substr(0, equals), value);
    }
}

}  // namespace game
