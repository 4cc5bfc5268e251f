#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/IPanelView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ChoicePopup;
class KeyGuideBar;
class MemberNameRow;
class MenuCursor;
class OwnedCharacter;

// The panel overlay's view that renames a party member: one row per member of the formation (in formation
// order) with a cursor moved by left and right, decide to type a new name (the text input service), a choice
// popup to confirm it, and action 3 to give the member its record's default name back. A confirmed name goes
// into the row, the member's copy and the user data (which also updates the name variables). States: 0
// closed, 1 the member list, 2 the name entry. Main thread only.
class MemberRenameScreen : public eng::MonoBehaviour, public IPanelView {
public:
    // The widest name, in width units (an ASCII letter 1, any other 2).
    static constexpr std::size_t kNameWidth = 12;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    // The message keys of the captions, the guide and the confirmation popup.
    static constexpr std::int32_t kTitleKey = 318;
    static constexpr std::int32_t kHintKey = 372;
    static constexpr std::int32_t kRestoreGuideKey = 373;
    static constexpr std::int32_t kConfirmCaptionFirst = 175;
    static constexpr std::int32_t kConfirmCaptionSecond = 176;
    static constexpr const char* kConfirmSeparator = " ";

    // Prefab settings.
    std::vector<eng::Ref<MemberNameRow>> rows;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> hintText;
    // The guide strip stands under this object, and under the screen's root while the popup shows.
    eng::Ref<eng::GameObject> guideAnchor;
    eng::Ref<KeyGuideBar> guideBar;

    // Once, after the prefab is made: captions, states, rows and an empty guide.
    void Initialize() override;
    // At row 0 (the cursor made on the first row the first time), in the list state from the next Tick on.
    void Open() override;
    void Close() override;
    // The current state's step, then the change to the requested state.
    void Tick() override;
    bool IsOpen() const override { return isOpen_; }

    void RequestState(std::int32_t state) { requestedState_ = state; }
    // The default name of a character record: its name text; empty without such a record.
    static std::string GetDefaultName(std::int32_t characterRecordId);
    // What a typed name becomes: the markup removed until none is left, cut to the name width; an empty
    // result is the default name.
    static std::string CleanName(const std::string& typed, std::int32_t characterRecordId);

    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    ChoicePopup* popup() const { return popup_.get(); }
    const std::shared_ptr<OwnedCharacter>& selected() const { return selected_; }

    std::string TypeName() const override { return "MemberRenameScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // The choice popup, from the prefab factory; null when none can be made.
    virtual ChoicePopup* MakePopup();
    // The text input service's request; false when no entry could be opened.
    virtual bool OpenTextEntry(const std::string& current, std::function<void(const std::string&)> onSubmit,
                               std::function<void()> onCancel);

private:
    void BuildStates();
    void MakeCursor();
    void ShowCaptions();
    void BuildRows();
    void RefreshSelection();
    void OnRowClicked(std::int32_t index);
    void EnterList();
    void UpdateList();
    void OnCursorRepeat();
    void EnterNameEntry();
    void UpdateNameEntry();
    void ExitNameEntry();
    void OnNameEntered(const std::string& text);
    void ConfirmName(const std::string& name);
    void CancelConfirm();
    void ClosePopup();
    void ApplyName();
    void SetCursorHeld(bool held);
    void PlaceGuide(bool overPopup);
    std::int32_t ShownRowCount() const;
    MemberNameRow* RowAt(std::int32_t index) const;

    bool isOpen_ = false;
    std::int32_t requestedState_ = 0;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    std::shared_ptr<OwnedCharacter> selected_;
    std::vector<std::shared_ptr<OwnedCharacter>> rowMembers_;
    eng::Ref<ChoicePopup> popup_;
};

}  // namespace game
