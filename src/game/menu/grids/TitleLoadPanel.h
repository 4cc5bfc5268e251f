#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class KeyGuideBar;
class PromptLabel;
struct SaveSlotRecord;
class SaveSlotPopup;
namespace owned {
class SaveSlotList;
}

// A panel's caption line.
class PanelCaption : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    // Text emptied, the usual text colour, shown.
    void ResetAndShow();
    // The same, hidden.
    void Reset();

    std::string TypeName() const override { return "PanelCaption"; }
};

// The title menu's load panel: the save slots (with the two special slots), a confirmation popup, and on Yes
// the music and screen faded out, the save loaded and the field started at the saved place. A slot that does
// not read, or whose saved place names a map or area the tables lack, brings the screen back with a notice,
// the running game as it was (it is kept aside before the load and put back), and the list again. States: 0
// closed, 1 slot list, 2 confirmation, 3 loading. Main thread only.
class TitleLoadPanel : public eng::MonoBehaviour {
public:
    static constexpr int kClosed = 0;
    static constexpr int kList = 1;
    static constexpr int kConfirm = 2;
    static constexpr int kLoading = 3;
    static constexpr float kMusicFadeSeconds = 2.0f;
    static constexpr float kScreenFadeSeconds = 0.5f;
    // The prompt style shown while the game loads.
    static constexpr int kLoadingPrompt = 2;

    // Prefab settings.
    eng::Ref<PanelCaption> caption;
    eng::Ref<eng::GameObject> guideHome;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<owned::SaveSlotList> slotList;
    eng::Ref<SaveSlotPopup> popup;
    // The popup's toggled child: a part of the popup the load question leaves hidden (may be none).
    eng::Ref<eng::GameObject> popupChild;
    // The line that tells the player a save did not load.
    eng::Ref<eng::Text> notice;
    // The blinking prompt shown once the screen is covered.
    eng::Ref<PromptLabel> prompt;

    // The title menu that owns the panel (its parts and start routine are reached through TitleLoadSeams).
    void Initialize(eng::MonoBehaviour* menu);
    void SetOpen(bool open);
    // True when no slot holds a save (the slots read again from the save headers first).
    bool HasNoSave();
    // One step of the panel; the engine's per-frame call takes it unless the owner steps the panel itself.
    void Step();
    void Update() override;
    void OnDestroy() override;
    // Set by an owner that steps the panel from its own update (so a paused owner freezes it too).
    bool ownerSteps = false;

    int state() const { return states_.CurrentKey(); }
    bool isLoading() const { return loading_; }
    bool firstOpen() const { return firstOpen_; }

    // The popup's answers (the popup's options run them).
    void OnConfirmYes();
    void OnConfirmNo();
    // The fader's cover is complete.
    void OnFadeDone();
    // The slot list's load routine is done.
    void OnLoaded(bool ok);

    std::string TypeName() const override { return "TitleLoadPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Fades the music channel out over the seconds.
    virtual void StopMusic(float seconds);

private:
    void BuildStates();
    void OnEnterList();
    void OnExitList();
    void OnEnterConfirm();
    void OnSlotDecided();
    void OnListCancelled();
    void AttachGuide(bool toTop);
    void SetPopupVisible(bool show);
    void SetPopupChildVisible(bool shown);
    void ShowNotice(bool shown);
    // The load did not go through: the screen back, the notice, the list again.
    void ShowLoadFailed();

    StateMachine<int> states_;
    eng::Ref<eng::MonoBehaviour> menu_;
    bool loading_ = false;
    bool firstOpen_ = false;
    bool built_ = false;
    // The running game as it was when the load started, put back when the loaded save cannot be continued.
    std::shared_ptr<SaveSlotRecord> keptGame_;
    std::int32_t loadingSlot_ = 0;
};

}  // namespace game
