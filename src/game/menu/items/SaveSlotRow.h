#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class GameObject;
}

namespace game {

class OwnedCharacter;
class SaveSlotRowView;
class UserDataManager;

// What one save slot holds, as the pointer-driven menu's save page and its popup show it: the thumbnail, the
// caption and number, play time, location, the leader's name and level, the party's condition displays, the
// progress mark and the date and time of the save; or the current game as a preview of what a save would
// write. Everything it shows comes from a file a player can edit: a thumbnail that does not decode is
// hidden (one warning), a date that does not read shows empty, and the row never throws for it. Main thread
// only.
class SaveSlotRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(const SaveSlotRecord&)>;
    using Party = std::vector<std::shared_ptr<OwnedCharacter>>;

    // Animator parameters of the row's button.
    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kDecided = "Marked";
    // The build variant that shows no level.
    static constexpr std::int32_t kNoLevelVariant = 2;

    // Prefab settings.
    eng::Ref<SaveSlotRowView> view;

    // Stores the action (may be empty), clears the decided flag, the view's default look with every
    // condition display hidden, the level hidden in build variant 2, and the click listener.
    void Setup(ClickAction action);
    // Raises the click action with the row's record (an empty record while it shows the current game).
    void OnClicked();
    void FillFromRecord(const SaveSlotRecord& record);
    // The running game: its party, play time, location, a screen capture and the time now.
    void FillFromCurrentState(const UserDataManager& userData);

    void SetCaption(const std::string& text);
    void SetNumber(std::int32_t number);
    // The number's text as it is (the empty text for a slot without a number).
    void SetNumberText(const std::string& text);
    void SetNumberVisible(bool visible);
    void SetCaptionColor(std::uint32_t packed);
    void SetLocationText(const std::string& text);
    void SetLeaderName(const std::string& text);
    void SetLevelText(const std::string& text);
    void SetExtraText(const std::string& text);
    // Caption, number and message text: colour 3 for slots 21 and 22, else 4 when greyed, else 0.
    void ApplyTextColor(bool greyed);
    void SetSlotBadges(const SaveSlotRecord& record);
    // The message panel shown and both dates hidden when set; the reverse when clear.
    void SetNoData(bool noData);
    // The damaged texts (575; 573 for slot 22) with the SetNoData rule.
    void ShowDamaged(bool flag);
    void ShowDamagedSlot22(bool flag);
    void SetSelected(bool on);
    void SetDecided(bool on);
    void SetPortraitFramesVisible(bool visible);
    void SetInteractable(bool on);
    void SetInputEnabled(bool on);
    void ResetView();
    // An empty text hides the thumbnail; otherwise the Base64 PNG is decoded within the thumbnail bounds and
    // shown, or hidden when it does not decode.
    void SetThumbnail(const std::string& base64Text);
    void SetPlayTime(const std::string& text);
    // A save time stamp as date and time; the empty text is now; a text that does not read leaves both empty.
    void SetDateText(const std::string& text);
    // A condition display per party position: shown with the member at that position, hidden past the list.
    void ShowParty(const Party& party);

    eng::GameObject* GetCursorAnchor() const;
    std::string GetTitle() const { return caption_ + number_; }
    const std::string& caption() const { return caption_; }
    const std::string& numberText() const { return number_; }
    bool noData() const { return noData_; }
    bool selected() const { return selected_; }
    bool decided() const { return decided_; }
    const std::optional<SaveSlotRecord>& record() const { return record_; }

    std::string TypeName() const override { return "SaveSlotRow"; }

protected:
    void OnEnable() override;

private:
    void SetMessage(bool flag, std::int32_t place);

    ClickAction onClick_;
    std::optional<SaveSlotRecord> record_;
    std::string caption_;
    std::string number_;
    bool noData_ = false;
    bool selected_ = false;
    bool decided_ = false;
};

}  // namespace game
