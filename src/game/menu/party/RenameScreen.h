#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Sprite;
}

namespace game {

class ButtonPopup;
class MenuCursor;
class NameEntryPopup;
class OwnedCharacter;
class RenameRow;
class RenameScreenView;

// The pointer family's rename screen: one row (face and name) per member of the party formation, the
// selected member shown large with its name, and three buttons: the usual name back, rename and back. A
// click on another row selects it; a click on the selected row, or rename, opens the name panel at the
// member's name, whose suggestion button steps through the name table from the member's own name group
// (wrapping) and whose decide stores the typed name; from the panel the player may switch to free text input
// (the text input service), whose result is cut to the name width and confirmed in a yes/no popup. Every
// name is stored in the user data (and so in the next save and in the name variables). States: 0 closed, 1
// choosing a member, 2 the name panel, 3 the text input. Main thread only.
class RenameScreen : public eng::MonoBehaviour {
public:
    // The widest name, in width units (one for a narrow character, two for a wide one).
    static constexpr std::size_t kNameWidth = 12;
    // The asset name of a member's face in its asset group.
    static constexpr const char* kFaceName = "face";

    // Prefab settings.
    eng::Ref<RenameScreenView> view;
    std::vector<eng::Ref<RenameRow>> rows;
    // The host's close (its frame hidden); run after the screen has closed itself on back.
    std::function<void()> onClosed;
    std::int32_t requestedState = 0;

    // The view reset, the states made, the rows and buttons bound and the cursor made on the first row.
    void Start() override;
    // The current state's step, then the requested state when it differs (or there is none).
    void Update() override;
    // Open at the first row (state 1 from the next update).
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    void SetCursorVisible(bool on);

    void RefreshRows();
    void EnterSelect();
    void OnRowClicked(const std::shared_ptr<OwnedCharacter>& character);
    void MoveCursorTo();
    void ShowSelected(const OwnedCharacter& character);
    void OpenNameEntry();
    void OpenTextInput();
    void ConfirmName(const std::string& text);

    // --- the buttons and callbacks ---
    void OnReset();
    void OnBack();
    void OnRename();
    void SuggestName();
    void SwitchToTextInput();
    void ApplyTypedName(const std::string& text);
    void CancelNameEntry();
    void ConfirmYes();
    void ConfirmNo();
    void OnTextInputCancelled() { requestedState = 1; }
    void OnBlockerClicked() { requestedState = 1; }

    // --- the names ---
    // The character record's name (its text 0 through the message tables); empty without the record.
    static std::string DefaultName(std::int32_t characterRecordId);
    // The name of the name table's row at the position; empty outside the table.
    static std::string SuggestedName(std::int32_t index);
    // The next position, 0 after the table's final row.
    static std::int32_t NextNameIndex(std::int32_t index);
    // The position of the table's first row of the character record's name group (its int 6); 0 when none.
    static std::int32_t IndexOfCharacter(std::int32_t characterRecordId);
    // Stored as the selected member's name in the user data (and published).
    void ApplyName(const std::string& text);
    void ResetSelectedName();
    // The face sprite of a member (its asset group by record id and graphic variant); none when not loaded.
    static eng::Sprite* FaceOf(const OwnedCharacter& character);

    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::shared_ptr<OwnedCharacter>& selected() const { return selected_; }
    NameEntryPopup* namePanel() const { return namePanel_.get(); }
    ButtonPopup* popup() const { return popup_.get(); }
    std::int32_t nameIndex() const { return nameIndex_; }

    std::string TypeName() const override { return "RenameScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // The name panel and the confirmation popup from the prefab factory; none when none can be made.
    virtual NameEntryPopup* MakeNamePanel();
    virtual ButtonPopup* MakePopup();

private:
    void RegisterStates();
    void BindRows();
    void SetUpButtons();
    void ShowRowFace(const OwnedCharacter& character, RenameRow& row) const;
    void CloseDialogs();
    static bool IsAlive(const eng::Object* object);

    bool open_ = false;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    eng::Ref<MenuCursor> cursor_;
    std::shared_ptr<OwnedCharacter> selected_;
    eng::Ref<NameEntryPopup> namePanel_;
    eng::Ref<ButtonPopup> popup_;
    std::int32_t nameIndex_ = 0;
    std::string confirmedName_;
};

}  // namespace game
