#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/IFocusPanel.h"

namespace eng {
class GameObject;
}

namespace game {
class MenuGuideHost;
class SaveSlotPopup;
}  // namespace game

namespace game::owned {

class SaveSlotList;

// The field menu's save screen: the slot list in save mode, the slot popup first as the overwrite question
// and then as the result message, and the key guide of the menu's frame. An empty (or damaged) slot is saved
// without a question; a slot with data asks first. A save is made exactly once per entry into the save state.
// Closing is the owner's: Cancel in the list raises the close request. Main thread only.
class SaveScreen : public eng::MonoBehaviour, public IFocusPanel {
public:
    using Handler = std::function<void()>;

    // The states: closed, the list, a refresh of the rows, the overwrite question, the save and its result.
    static constexpr int kClosed = 0;
    static constexpr int kList = 1;
    static constexpr int kRefresh = 2;
    static constexpr int kConfirm = 3;
    static constexpr int kSave = 4;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBuzzerSound = 4;
    static constexpr std::int32_t kSavedSound = 905;
    // SaveManager::SaveToSlot's answers: saved, and a disk too full to save on.
    static constexpr int kSaved = 1;
    static constexpr int kDiskFull = 500;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<SaveSlotList> list;
    eng::Ref<SaveSlotPopup> popup;

    // Set up once after the screen is made: the list's rows (one a frame), placed on the newest save, then
    // the popup prepared and hidden. The screen is ready when it ends.
    eng::Routine SetupRoutine(MenuGuideHost* host);
    void SetActive(bool active) override;
    void SetRequestedState(int state) { requestedState_ = state; }
    // False from the question until the result is closed.
    bool CanLeave() const;
    void Refresh();
    void HidePopup();
    // The owner's per-frame call: the current state's update, then the requested state.
    void Tick();

    int AddCloseRequestedHandler(Handler handler);
    void RemoveCloseRequestedHandler(int token);

    int state() const { return states_.CurrentKey(); }
    bool isReady() const { return ready_; }

    // As a panel of a menu page: the page's action answers the close request; ready while it may be left.
    void SetAction(std::function<void()> action) override;
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return CanLeave(); }
    void OnFocused() override {}
    std::int32_t GetValue() const override { return state(); }
    void Reset() override { requestedState_ = kClosed; }
    void SetPage(std::int32_t) override {}
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override {
        Tick();
        return state();
    }

    std::string TypeName() const override { return "owned::SaveScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void BuildStates();
    void EnterList();
    void ExitList();
    void EnterRefresh();
    void EnterConfirm();
    void EnterSave();
    void UpdateList();
    void UpdatePopup();
    void OnSlotDecided();
    void OnListCancelled();
    void OnConfirmYes();
    void OnConfirmNo();
    void OnResultClosed();
    void ShowListKeyGuide();
    // The overwrite question's keys (the popup's own guide; none without a popup) and the result's keys.
    void ShowPopupKeyGuide();
    void SetPopupKeyGuide();
    void PlaceKeyGuide(bool onLayerRoot);
    void SetPopupVisible(bool visible);
    // The popup onto the layer root's popup parent: centred across for the question, where it stands for
    // the result.
    void LiftPopup(bool centre);

    StateMachine<int> states_;
    std::vector<std::pair<int, Handler>> closeHandlers_;
    MenuGuideHost* Host() const;

    // The frame is a component; the reference reads as null once it is gone.
    eng::Ref<eng::Component> guideHost_;
    int nextToken_ = 1;
    int actionToken_ = 0;
    int requestedState_ = kClosed;
    bool placeList_ = true;
    bool ready_ = false;
};

}  // namespace game::owned
