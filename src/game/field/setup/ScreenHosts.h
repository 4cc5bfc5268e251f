#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/ViewSlot.h"
#include "game/field/setup/CatalogueScreens.h"

namespace game {

class MenuAssetTable;
class TaskRunner;

namespace setup {

class OverrideFlags;

// What every catalogue screen host shares: the parent under which it makes its screen from a prefab of the
// menu asset table, and the screen, held through the screen's interface (null once its object is gone).
// A prefab the table does not hand out (it logs why) leaves the host without a screen; then its forwarders
// do nothing. Main thread only.
template <class Screen>
class ScreenHostBase {
public:
    eng::Ref<eng::GameObject> parent;

    ScreenHostBase() = default;
    explicit ScreenHostBase(eng::GameObject* parentObject) : parent(parentObject) {}
    ScreenHostBase(const ScreenHostBase&) = delete;
    ScreenHostBase& operator=(const ScreenHostBase&) = delete;
    virtual ~ScreenHostBase() = default;

    Screen* screen() const { return slot_.get(); }

protected:
    // A copy of prefab `prefabIndex` (0 based) under the parent, its screen kept; null (logged) when the
    // table hands out no prefab or the copy holds no screen.
    Screen* MakeScreen(MenuAssetTable& table, std::size_t prefabIndex, const char* hostName);
    // The screen's release, then the screen is dropped.
    void ReleaseScreen() {
        if (Screen* made = screen())
            made->Release();
        slot_ = ViewSlot<Screen>();
    }

    ViewSlot<Screen> slot_;
};

// The host of prefab 1, the list screen.
class ScreenHost1 : public ScreenHostBase<ICatalogueListScreen> {
public:
    using ScreenHostBase::ScreenHostBase;
    // Makes the screen and initialises it, only when no live screen is there.
    void Setup(MenuAssetTable& table, const std::any& arguments = {});
    void Clear() { ReleaseScreen(); }
    void SetTarget(eng::Object* target);
    void Select(eng::Object* source, std::int32_t index);
    void Refresh();
};

// The host of prefab 6, the result screen, with the data object it passes on.
class ScreenHost6 : public ScreenHostBase<ICatalogueResultScreen> {
public:
    using ScreenHostBase::ScreenHostBase;
    void Setup(MenuAssetTable& table, const std::any& arguments = {});
    void Clear();
    // Stored in the host, then handed to the screen.
    void SetData(std::any value);
    void Select(eng::Object* source, std::int32_t index);
    void Refresh();
    const std::any& data() const { return data_; }

private:
    std::any data_;
};

// The host of prefab 7, the notice screen.
class ScreenHost7 : public ScreenHostBase<ICatalogueNoticeScreen> {
public:
    using ScreenHostBase::ScreenHostBase;
    void Setup(MenuAssetTable& table, const std::any& arguments = {});
    void Clear() { ReleaseScreen(); }
    void SetValue(std::int32_t value);
    // The screen's reset with two zeros.
    void ResetScreen();
    // Hides the screen's parts, then shows it with the flag.
    void SetShown(bool shown);
};

// The host of prefab 4, the picture screen: pages through a list of catalogue entries and composes each
// shown entry's picture (its sprite, its group's sprite and the parts of its picture layout) on a task of
// its own runner (queued mode: tasks start as they are queued, several may run).
class ScreenHost4 : public ScreenHostBase<ICataloguePictureScreen> {
public:
    using EntryChanged = std::function<void(OverrideFlags&)>;

    explicit ScreenHost4(eng::GameObject* parentObject = nullptr);
    ~ScreenHost4() override;

    // Stores the callback, makes the screen and initialises it with the host's own entry handler (the
    // screen pages through it), then stores the anchor.
    void Setup(MenuAssetTable& table, EntryChanged onEntryChanged, const std::any& arguments,
               eng::Component* anchorObject);
    // Releases the screen, disposes the runner (aborting any show task), drops the list and the callback.
    void Clear();

    // A given list is stored and the index set to the first element of the selected entry's group (0 when
    // none has it); a given entry is shown (paging possible with more than one entry) and its picture
    // composed.
    void SetList(OverrideFlags* selected, const std::vector<OverrideFlags*>* list);
    // The index of the first element of the entry's group (0 when none), the callback, the entry shown,
    // its picture composed, the screen refreshed.
    void SelectEntry(OverrideFlags& entry);
    // SelectEntry of the element at the index; nothing for an index outside the list.
    void ShowIndex(std::int32_t index);
    // The next element, after the last the first; the previous, before the first the last.
    void Next();
    void Previous();

    void Begin();
    // The screen's frame, then one update of the runner.
    void Tick();
    void Refresh();
    void Commit();

    std::int32_t currentIndex() const { return index_; }
    const std::vector<OverrideFlags*>& list() const { return list_; }
    const TaskRunner& runner() const { return *runner_; }
    const eng::Vector3& anchorBase() const { return anchorBase_; }
    void set_anchorBase(const eng::Vector3& base) { anchorBase_ = base; }

    // Composes the entry's picture: its sprite, its group's sprite, the parts of its picture layout (the
    // shared context's layout of the entry's linked record) and, for a fitted layout, where the picture
    // stands. A sprite the registry does not hold, or whose load ends without it, is one error naming it
    // and no sprite: the task never waits for ever.
    eng::Routine ShowTask(OverrideFlags& entry);

private:
    std::int32_t IndexOfGroup(std::int32_t groupId) const;
    void ShowAndCompose(OverrideFlags& entry);
    void PlaceAnchored(float scaleX, float scaleY);

    std::vector<OverrideFlags*> list_;
    std::int32_t index_ = 0;
    std::unique_ptr<TaskRunner> runner_;
    EntryChanged onEntryChanged_;
    eng::Ref<eng::Component> anchor_;
    eng::Vector3 anchorBase_{};
    // Lives as long as the host; the handler given to the screen checks it.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace setup
}  // namespace game
