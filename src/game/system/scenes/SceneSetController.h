#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/scenes/SceneEntry.h"
#include "game/system/scenes/SceneLoaderBase.h"

namespace game {

// The controller object of a mode: one main scene, loaded by the scene registry, and a set of sub-scenes it
// loads once (the preload) and keeps by name until the mode ends. Which sub-scenes are shown is decided by
// the derived sets' state machines: a state change shows the scenes the state lists and hides the others,
// without loading or unloading anything.
//
// Keys name a sub-scene as "group:name". Each set class answers its key lists, its main scene's group and
// name from fixed data; the registry needs only those, the main entry and Dispose.
class SceneSetController : public SceneLoaderBase {
public:
    using KeyList = std::vector<std::string>;
    using EntryPtr = std::shared_ptr<SceneEntry>;

    SceneSetController() = default;

    // The key list of that index; null when the class has none. An index beyond the class's key lists is
    // an IndexOutOfRangeException.
    virtual const KeyList* GetKeyList(int index) const = 0;
    virtual std::string GetSceneGroup() const = 0;
    virtual std::string GetSceneName() const = 0;

    // Changes the set's state: the old state's exit, the new state's enter, then the new state's scenes are
    // shown and the others hidden. A state the set does not have throws KeyNotFoundException.
    virtual void ChangeState(int state);
    // Shows the current state's scenes again.
    virtual void Refresh() {}
    // The current state's update; once per frame from the mode's root.
    virtual void Update() {}
    // The current state; 0 when none is current.
    virtual int CurrentState() const { return 0; }
    // Unloads every sub-scene and drops what the controller holds. The main scene is the registry's.
    virtual void Dispose();

    // Loads the sub-scenes of the key list of that index.
    void StartPreload(int index);
    // The current keys become those of the stored key-list index again; nothing is loaded.
    void RefreshKeys();
    // Starts one load per key and the preload routine; a key without a colon is an ArgumentException.
    void StartLoads(const KeyList& keys);
    bool IsPreloading() const;
    // Registers the finished sub-scenes: binds their roots to this mode, tells them they entered and makes
    // each one active (shown as loaded).
    void RunPreload();
    // Shows the named scenes and hides the other shown ones; names that are not loaded are ignored.
    void ApplyStateScenes(const std::vector<std::string>& names);
    // The roots of the named, loaded scenes that are scene-root bases, in the names' order.
    std::vector<SceneRootBase*> GetRoots(const std::vector<std::string>& names) const;
    // The main entry's root when it is a main root; otherwise null.
    SceneRoot* GetRootObject() const;
    static eng::Scene FindSceneByName(const std::string& name);
    // Deactivates the entry's scene, tells its root it leaves and unloads the scene.
    static void UnloadEntry(SceneEntry& entry);
    static void UnloadEntryList(std::vector<EntryPtr>& list);

    const EntryPtr& GetMainEntry() const { return mainEntry_; }
    void SetMainEntry(EntryPtr entry) { mainEntry_ = std::move(entry); }
    // The loaded sub-scene of that name, or null.
    EntryPtr FindEntry(const std::string& name) const;
    // The sub-scenes shown now, in the order they were shown.
    const std::vector<EntryPtr>& GetActiveEntries() const { return activeList_; }
    std::size_t EntryCount() const { return entries_.size(); }
    // The loaded sub-scenes by name, in the order they were registered.
    const std::vector<std::pair<std::string, EntryPtr>>& GetEntries() const { return entries_; }
    const std::optional<KeyList>& GetCurrentKeys() const { return currentKeys_; }
    const std::optional<KeyList>& GetPreviousKeys() const { return previousKeys_; }

protected:
    // The sub-scene's root, which showing and hiding need as a scene-root base (InvalidCastException
    // otherwise); null when the entry has no live root.
    static SceneRootBase* VisibilityRoot(const SceneEntry& entry);
    static std::vector<std::string> ParseKey(const std::string& key);
    void RemoveEntry(const std::string& name);

private:
    int keyListIndex_ = 0;
    std::vector<std::pair<std::string, EntryPtr>> entries_;
    std::vector<EntryPtr> activeList_;
    std::optional<KeyList> currentKeys_;
    std::optional<KeyList> previousKeys_;
    eng::EnumeratorPtr preloadRoutine_;
    EntryPtr mainEntry_;
};

}  // namespace game
