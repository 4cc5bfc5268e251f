#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/assets/WindowGroupLoad.h"
#include "game/system/assets/WindowLoaderParts.h"

namespace game {

// Owns the battle's entry list panel kept outside the battle scene: `Show` loads its group on demand,
// copies its prefab under the parent (hidden) and plays the panel's own routine; `Open` gives it the entries
// and the title and starts entry i at i x 10, each `Tick` adds 1 to every entry (calls, not time: entry i
// starts 10 steps after entry i - 1); `Close` destroys it. The panel has SetEntries (entries), SetUnitName
// (title list), SetEntryValue (entry, value) and PlayRoutine.
template <class Panel, class TitleList>
class EntryListPanelLoader {
public:
    using Entries = std::vector<std::int32_t>;
    static constexpr float kEntryStagger = 10.0f;

    EntryListPanelLoader(std::string group, std::string prefabName)
        : group_(std::move(group)), prefabName_(std::move(prefabName)) {}

    void LoadGroup() const { StartPrefabGroupLoad(group_); }
    bool IsGroupLoaded() const {
        return AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(group_);
    }
    void InstantiateIfMissing() {
        if (window_)
            return;
        Panel* panel = WindowLoaderParts::Copy<Panel>(group_, prefabName_, parent_.get());
        WindowLoaderParts::Hide(panel);
        window_ = panel;
    }
    void OnLoaded() {
        InstantiateIfMissing();
        loaded_ = true;
    }
    // Ends at once when shown already, and when the group cannot load (its error line names it).
    eng::Routine Show(eng::GameObject* parent) {
        if (loaded_)
            co_return;
        parent_ = parent;
        auto ended = std::make_shared<bool>(false);
        std::weak_ptr<bool> alive = alive_;
        StartWindowGroupLoad("EntryListPanelLoader", {{group_, prefabName_}},
                             [this, alive, ended](bool arrived) {
                                 *ended = true;
                                 if (arrived && !alive.expired())
                                     OnLoaded();
                             });
        while (!loaded_ && !*ended)
            co_yield nullptr;
        if (!loaded_ || !window_)
            co_return;
        co_yield window_->PlayRoutine();
    }
    void Open(const Entries& newEntries, const TitleList& newTitleData) {
        if (!window_)
            return;
        entries_ = newEntries;
        titleData_ = newTitleData;
        window_->SetEntries(entries_);
        window_->SetUnitName(titleData_);
        UiExtensions::SetComponentActive(window_.get(), true);
        entryValues_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            entryValues_.push_back(static_cast<float>(i) * kEntryStagger);
            window_->SetEntryValue(entries_[i], static_cast<std::int32_t>(entryValues_[i]));
        }
    }
    void Tick() {
        if (!window_)
            return;
        for (std::size_t i = 0; i < entries_.size() && i < entryValues_.size(); ++i) {
            entryValues_[i] += 1.0f;
            window_->SetEntryValue(entries_[i], static_cast<std::int32_t>(entryValues_[i]));
        }
    }
    void Close() {
        if (window_)
            eng::Object::Destroy(window_->gameObject());
        window_ = nullptr;
        loaded_ = false;
    }
    bool IsLoaded() const { return loaded_; }
    Panel* GetPanel() const { return window_.get(); }

private:
    std::string group_;
    std::string prefabName_;
    eng::Ref<Panel> window_;
    eng::Ref<eng::GameObject> parent_;
    bool loaded_ = false;
    Entries entries_;
    TitleList titleData_;
    std::vector<float> entryValues_;
    WindowLoaderParts::AliveToken alive_ = WindowLoaderParts::MakeToken();
};

}  // namespace game
