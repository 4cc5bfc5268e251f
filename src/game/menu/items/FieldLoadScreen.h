#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/SystemMenuOwner.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class Text;
}

namespace game {

class LabeledButton;
class SaveSlotDialog;
class SaveSlotList;

// The system menu's load page: the save slots in the load layout (the special slots 21 and 22 first), a
// confirmation in the slot popup, and on yes the screen faded out, the music stopped, the slot loaded and the
// saved map started. A slot that does not load, or whose saved place has no map or area record, leaves the
// running game as it was: the screen comes back with the failure notice and the list. States: 0 closed, 1
// choosing, 2 confirming, 3 loading. Main thread only.
class FieldLoadScreen : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kChoose = 1;
    static constexpr std::int32_t kConfirm = 2;
    static constexpr std::int32_t kLoading = 3;
    static constexpr float kScreenFadeSeconds = 0.5f;
    static constexpr float kMusicFadeSeconds = 2.0f;

    // Prefab settings.
    eng::Ref<SaveSlotList> slotList;
    eng::Ref<SaveSlotDialog> popup;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<eng::Text> title;
    // The line that tells the player a save did not load (may be none).
    eng::Ref<eng::Text> notice;
    // Run by OnCancel after the state's own cancel step.
    std::function<void()> ownerCancel;

    // The owner kept, the states built, the title, the list opened in the load layout, the popup and back
    // button set up; hidden, not loading, the next entry the first.
    void Setup(SystemMenuOwner owner);
    // The screen shown (state 1) or hidden (state 0); the owner's parts the other way.
    void SetVisible(bool on);
    void Update() override;
    // True when no slot of the list holds a readable save (the rows read again first).
    bool HasNoSaves();
    void SetListMode(std::int32_t mode);
    void OpenList();
    void SetupPopup();
    void SetTitle();
    void SetupBackButton();
    void SetQuestionVisible(bool on);
    // The list's records; empty without a list.
    std::vector<SaveSlotRecord> GetSelectedData() const;
    // Nothing while the popup shows; else the state's cancel step (closing while choosing), then the owner's.
    void OnCancel();
    // The list at its top, hidden, the owner's parts shown, state 0, the party's own names in the message
    // variables again, sound 902.
    void Close();

    // The list's, the popup's and the fader's callbacks.
    void OnSlotDecided(const SaveSlotRecord& record);
    void OnConfirmYes();
    void OnConfirmNo();
    void OnFadeDone();
    void OnLoaded(bool success);

    std::int32_t CurrentState() const;
    bool loading() const { return loading_; }
    bool firstOpening() const { return firstOpening_; }

    std::string TypeName() const override { return "FieldLoadScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    virtual void StopMusic(float seconds);

private:
    void BuildStates();
    void EnterChoose();
    void EnterConfirm();
    void SetOwnerPartsVisible(bool on) const;
    bool PopupShown() const;
    // The popup and the factory's blocker hidden, the popup's actions forgotten.
    void HidePopup();
    void ShowNotice(bool shown);
    // The load did not go through: the screen back, the notice, the list again.
    void RecoverFromFailedLoad();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    SystemMenuOwner owner_;
    std::function<void()> stateCancel_;
    // The record decided in the list: the popup shows it and yes loads it.
    SaveSlotRecord chosen_;
    std::shared_ptr<SaveSlotRecord> keptGame_;
    bool loading_ = false;
    bool firstOpening_ = true;
};

}  // namespace game
