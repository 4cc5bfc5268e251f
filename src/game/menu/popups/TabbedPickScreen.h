#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/PickListScreenBase.h"

namespace eng {
class Behaviour;
class GameObject;
}  // namespace eng

namespace game {
class ButtonRowGroup;
class MenuCursor;
class RecyclingListView;
class UiComponentRef;
}  // namespace game

namespace game::popups {

// The parts of the tabbed pick screen.
class TabbedPickScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> listArea;
    eng::Ref<eng::GameObject> listCursorAnchor;
    // Rows with a title::RecordEntryRow each.
    eng::Ref<RecyclingListView> firstList;
    // Rows with an items::ItemListRow each.
    eng::Ref<RecyclingListView> secondList;
    // The four tabs, in tab kind order.
    eng::Ref<ButtonRowGroup> tabs;
    // Shows and hides the list cursor with itself; may be missing.
    eng::Ref<UiComponentRef> cursorReference;
    // Enabled while the screen is open; may be missing.
    eng::Ref<eng::Behaviour> input;

    std::string TypeName() const override { return "popups::TabbedPickScreenView"; }
};

// Picks one entry with the pointer over four tabs: tab 0 opens the first list (the content records the user
// data's second id list names), tab 2 the second list (the second owned item list), tab 1 is reported at
// once and tab 3 goes back. Every outcome reaches one callback as (kind, id): 0 a first-list pick (its id),
// 1 tab 1, 2 a second-list pick (its id), 3 back from the tab row, 4 the screen is done (once after a pick,
// or back from the list opened on a preset record). An empty list's tab is greyed and refuses with sound 4.
// States: 1 and 2 the tab row, 3 and 4 the first list, 5 and 6 the second, 7 and 8 the first list opened on a
// preset record, 9 picked (each pair its set-up and its armed input). Main thread only.
class TabbedPickScreen : public PickListScreenBase {
public:
    using ResultAction = std::function<void(std::int32_t kind, std::int32_t id)>;
    using IndexAction = std::function<void(std::int32_t)>;

    enum Tab : std::int32_t { kFirstTab = 0, kActionTab = 1, kSecondTab = 2, kBackTab = 3, kNoTab = 4 };
    enum Kind : std::int32_t {
        kFirstPicked = 0,
        kAction = 1,
        kSecondPicked = 2,
        kCancelled = 3,
        kClosed = 4
    };
    static constexpr std::int32_t kConfirmSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kBackSound = 902;
    static constexpr std::int32_t kPresetMode = 1;

    // Scene settings.
    eng::Ref<TabbedPickScreenView> view;

    void Initialize() override;
    // Mode 1 opens the first list on the record with the id (its first row when the list lacks it); mode 0
    // opens it when tab 0 was the last one confirmed; otherwise the tab row.
    void Open(ResultAction onResult, std::int32_t openMode, std::int32_t id);
    void Close();
    // The tab cursor put on the tab, then the tab confirmed.
    void SetTabIndex(std::int32_t tab);
    // Back (the cancel input): the armed back action.
    void Back();
    void SelectTab(std::int32_t tab);
    void SetTabEnabled(std::int32_t tab, bool enabled);
    void SelectById(std::int32_t id);
    void SelectByElement(const ItemRowRecord& item);

    MenuCursor* listCursor() const { return listCursor_.get(); }
    MenuCursor* tabCursor() const { return tabCursor_.get(); }
    std::int32_t mode() const { return mode_; }
    bool isOpen() const { return open_; }

    std::string TypeName() const override { return "popups::TabbedPickScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void BindRecordRow(std::int32_t index, eng::GameObject* row) override;
    void BindItemRow(std::int32_t index, eng::GameObject* row) override;
    void OnEnterState(std::int32_t state) override;
    void OnUpdateState(std::int32_t state) override;
    void OnExitState8() override {}

private:
    void SetupTabs();
    void BindCursors();
    void SetListTabsEnabled();
    void EnterTabSelect();
    void EnterList(bool first, bool keepIndex);
    void OnTabConfirmed(std::int32_t tab);
    void OnListPicked(bool first, std::int32_t index);
    void OnListBack();
    void OnCursorMoved(bool first, std::int32_t index);
    void Report(std::int32_t kind, std::int32_t id);
    void SetListCursorShown(RecyclingListView* list);

    ResultAction onResult_;
    std::function<void()> backAction_;
    IndexAction indexAction_;
    std::function<void(std::int32_t)> movedAction_;
    eng::Ref<MenuCursor> listCursor_;
    eng::Ref<MenuCursor> tabCursor_;
    std::int32_t tabIndex_ = kFirstTab;
    std::int32_t mode_ = kNoTab;
    bool open_ = false;
    bool picked_ = false;
};

}  // namespace game::popups
