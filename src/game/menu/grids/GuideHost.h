#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/managers/MenuGuide.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuSidePanel;

class FocusChain;
class GuideHostLayout;
class IFocusPanel;
class KeyGuideBar;
class MenuTopPanel;
class OptionListPanel;
class SlotSaveConfirmPanel;
class StatusSummaryPanel;

namespace owned {
class ItemMenuScreen;
class SaveScreen;
}  // namespace owned
namespace options {
class EquipScreen;
class OptionsPage;
}  // namespace options

// The frame of the field menu: its command column, its pages by page kind, the status panel, the frame parts
// with the location caption, and the key guide every menu screen writes into (and may lift above its popups
// and give back). The state is the page on show, 0 the command column; pages ask for another page by
// writing the requested state, which takes effect at the end of the frame's step. The set-up routine builds
// the parts from the menu prefabs, one frame apart, and a page per kind of the configuration's entry set
// (kind 10 closes the menu and has no page). Main thread only.
class GuideHost : public eng::MonoBehaviour, public MenuGuideHost, public MenuGuide {
public:
    using Handler = std::function<void()>;
    using Callbacks = StateMachine<int>::Callback;

    // The command whose availability Open is given.
    static constexpr std::int32_t kOpenerCommand = 9;
    // Entry kinds with a meaning of their own: the top panel's second mode, the options page, the quick save,
    // the save page and the close entry.
    static constexpr int kItemsPage = 1;
    // The member command page (a member's commands and their entries).
    static constexpr int kMemberCommandPage = 2;
    // The member settings page (the equipment screen); pages 11 and 12 show it without member switching.
    static constexpr int kMemberSettingsPage = 3;
    static constexpr int kStatusMode = 5;
    static constexpr int kOptionsPage = 7;
    static constexpr int kQuickSavePage = 8;
    static constexpr int kSavePage = 9;
    static constexpr int kCloseEntry = 10;
    static constexpr int kLastPage = 12;
    static constexpr std::int32_t kMoveSound = 2;
    // The asset-name group of the menu prefabs and each part's key.
    static constexpr const char* kPrefabGroup = "ui_menu_window";
    static constexpr const char* kCommandListKey = "MenuCommandList";
    static constexpr const char* kTopPanelKey = "MenuTopPanel";
    static constexpr const char* kStatusPanelKey = "MenuStatusPanel";
    static constexpr const char* kKeyGuideKey = "MenuKeyGuide";
    static constexpr const char* kItemScreenKey = "MenuItemScreen";
    static constexpr const char* kOptionsPageKey = "MenuOptionsPage";
    static constexpr const char* kSaveScreenKey = "MenuSaveScreen";
    static constexpr const char* kEquipScreenKey = "MenuEquipScreen";
    static constexpr const char* kMemberCommandScreenKey = "MenuMemberCommandScreen";
    // How long the set-up waits for its prefabs to be loaded before it goes on without them.
    static constexpr int kPrefabWaitFrames = 3600;
    static constexpr std::int32_t kArgumentPage = 4;
    static constexpr std::int32_t kOnlyCommand = 11;

    // Prefab settings.
    eng::Ref<GuideHostLayout> layout;
    eng::Ref<OptionListPanel> commandList;
    eng::Ref<StatusSummaryPanel> statusPanel;
    eng::Ref<KeyGuideBar> keyGuide;
    std::map<int, eng::Ref<FocusChain>> pages;
    // The page kinds of the configuration's entry set, read when the command column is built.
    std::vector<int> entrySet;
    // The quick save of page kind 8, made when that page is built.
    std::unique_ptr<SlotSaveConfirmPanel> quickSavePanel;
    eng::Ref<MenuTopPanel> topPanel;
    eng::Ref<options::OptionsPage> optionsPage;
    eng::Ref<owned::SaveScreen> saveScreen;
    // The equipment screen of the member settings pages, by page kind.
    std::map<int, eng::Ref<options::EquipScreen>> equipScreens;
    // The member command page's copy (kind 2), whose screen is the page's panel.
    eng::Ref<eng::GameObject> memberCommandPage;
    // The panels of the pages without a screen of their own (kinds 4 and 6), by kind.
    std::map<int, eng::Ref<MenuSidePanel>> sidePanels;

    GuideHost();
    ~GuideHost() override;

    // The set-up, one frame a step: the states and frame texts; the command column, then the pages; the
    // status panel; the key guide; state 0.
    eng::Routine InitRoutine();
    // The top panel and page 0, then a page per kind of the entry set (0 costs no frame; a kind that already
    // has a page is an ArgumentException naming it; a missing prefab or component a NullReferenceException
    // naming its key).
    eng::Routine BuildPagesRoutine();
    // Each loads its screen under the parent, runs its set-up to the end and hands it over.
    eng::Routine LoadItemMenuScreen(eng::GameObject* parent,
                                    std::function<void(owned::ItemMenuScreen*)> onLoaded);
    eng::Routine LoadKeyConfigScreen(eng::GameObject* parent,
                                     std::function<void(options::OptionsPage*)> onLoaded);
    eng::Routine LoadSaveScreen(eng::GameObject* parent, std::function<void(owned::SaveScreen*)> onLoaded);
    eng::Routine LoadMemberSettingsPanel(eng::GameObject* parent,
                                         std::function<void(options::EquipScreen*)> onLoaded);
    // States 0 (the command column) to 12, one per page kind.
    void InitStateMachine();
    // Every page hidden, the command row of the kind selected, the kind's page shown and entered; false when
    // the kind has no page.
    bool ShowPage(int kind);
    MenuTopPanel* CreateTopPanel(eng::GameObject* parent);
    StatusSummaryPanel* CreateStatusPanel();
    KeyGuideBar* CreateKeyGuideBar();
    // The command column under the layout's command parent, a row per entry kind (an error line, and no
    // column, without a layout or command parent).
    void CreateCommandList();
    void ReleaseCommandList();
    // The state every page's panels return to.
    void ReturnToRoot() { requestedState_ = 0; }

    // Tokens tell handlers apart for removal.
    int AddClosedHandler(Handler handler);
    void RemoveClosedHandler(int token);
    int AddCancelHandler(Handler handler);
    void RemoveCancelHandler(int token);

    // The state of a page, with its enter, update and exit (the page builders add them).
    void AddState(int page, Callbacks enter = nullptr, Callbacks update = nullptr, Callbacks exit = nullptr);

    void SetKeyGuide(std::vector<MessageRequest> requests) override;
    eng::GameObject* GetKeyGuideObject() const override;
    // The key guide back under its slot, at (0, 0).
    void AttachGuide() override;
    void SetPartsVisible(bool visible) override;
    void SetFlag(bool flag) override;

    // Opens on the command column; the opener flag is the availability of command 9.
    void Open(bool openerCommand);
    // Opens on the page; the callback runs once when the frame next closes.
    void OpenAtPage(int page, Handler onClosed);
    void OpenPageWithArgument(std::shared_ptr<void> argument, std::int32_t value);
    void Close();
    void Tick();

    void RestoreCommandList();
    void ShowOnlyCommand11();
    bool AreAllPagesIdle() const;

    // As the overlay controller's guide: the set-up, open for an id (command 9 available for a non-zero id),
    // open on page 4 with data, close, refresh (the command column's availability), the per-frame step.
    eng::Routine SetupRoutine() override { return InitRoutine(); }
    void SetNotifications(std::function<void(int, int)> notify, std::function<void()> onNotified) override {
        notify_ = std::move(notify);
        onNotified_ = std::move(onNotified);
    }
    void SetCloseRequestHandler(std::function<void()> handler) override {
        if (closeRequestToken_ != 0)
            RemoveCancelHandler(closeRequestToken_);
        closeRequestToken_ = handler ? AddCancelHandler(std::move(handler)) : 0;
    }
    void OpenFor(int id) override { Open(id != 0); }
    void OpenWith(int id, std::shared_ptr<void> data) override { OpenPageWithArgument(std::move(data), id); }
    void CloseGuide() override { Close(); }
    void RefreshGuide() override { RestoreCommandList(); }
    void StepGuide() override { Tick(); }
    bool IsGuideOpen() const override { return open_; }
    eng::GameObject* GetPanelObject() const override { return gameObject(); }

    int state() const { return states_->CurrentKey(); }
    int requestedState() const { return requestedState_; }
    void RequestState(int page) { requestedState_ = page; }
    bool isOpen() const { return open_; }

    std::string TypeName() const override { return "GuideHost"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // A copy of the menu prefab of the key under the parent; null when the prefab is missing.
    virtual eng::GameObject* CopyPrefab(const std::string& key, eng::GameObject* parent);
    // The configuration's menu entry set (the rule provider's page kinds).
    virtual std::vector<int> ReadEntrySet() const;
    // The first of the prefabs the set-up copies (its parts, the command rows, the cursor) that is not
    // loaded yet; empty when all are.
    virtual std::string FirstPrefabNotLoaded() const;
    void OnDestroy() override;

private:
    void UpdateTop();
    void UpdatePage(int kind);
    void EnterQuickSave();
    void UpdateQuickSave();
    void RaiseCloseRequest();
    FocusChain* NewChain(int kind);
    void StorePage(int kind, FocusChain* chain);
    // The component T of a copy of the key's prefab; a NullReferenceException naming the key without one.
    template <class T>
    T* CopyRequired(const std::string& key, eng::GameObject* parent);
    eng::GameObject* PageParent() const;
    void ChangeState(int page);
    void SetLocationCaption();
    static void Raise(const std::vector<std::pair<int, Handler>>& handlers);

    std::unique_ptr<StateMachine<int>> states_ = std::make_unique<StateMachine<int>>();
    std::function<void(int, int)> notify_;
    std::function<void()> onNotified_;
    int closeRequestToken_ = 0;
    int commandDecidedToken_ = 0;
    int commandCancelledToken_ = 0;
    std::vector<std::pair<int, Handler>> closedHandlers_;
    std::vector<std::pair<int, Handler>> cancelHandlers_;
    Handler closeCallback_;
    int nextToken_ = 1;
    int requestedState_ = 0;
    bool open_ = false;
    bool closeCallbackMode_ = false;
    bool openerCommand_ = false;
};

}  // namespace game
