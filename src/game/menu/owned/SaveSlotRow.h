#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class DateTime;
class GameObject;
}  // namespace eng

namespace game {
class OwnedCharacter;
class UserDataManager;
}  // namespace game

namespace game::owned {

class SaveSlotRowView;

// The summary of one save slot as the save and load screens show it: caption and number, the thumbnail, the
// leading member's name, a marker per party member, the location, the play time, the date and time of saving
// and the marks of the special slots; or the empty or damaged text instead. Filled from a slot record or from
// the running game. Everything it shows comes from a save file a player can edit: a text that does not read
// leaves its labels empty (a thumbnail that does not decode is hidden) and the row never throws for it.
// Main thread only.
class SaveSlotRow : public eng::MonoBehaviour {
public:
    using Members = std::vector<std::shared_ptr<OwnedCharacter>>;

    // The row's click receiver: the position the list gives the row, and the action the list installs.
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void(std::int32_t)> onClick;
    };

    // Prefab settings.
    eng::Ref<SaveSlotRowView> view;
    ClickTarget clickTarget;

    // A click on the row: the installed action with the row's index (nothing without one).
    void Click();

    void Reset();
    void SetRecord(const SaveSlotRecord& record);
    // The running game as a slot: its party, play time, location, a capture of the screen and the time now.
    void SetCurrentGame(const UserDataManager& userData);
    void SetEmpty(bool flag);
    void SetDamaged(bool flag);
    void SetDamagedSpecial(bool flag);
    void SetDataVisible(bool flag);
    void SetCaption(const std::string& text);
    void SetNumber(const std::string& text);
    void SetNumberVisible(bool flag);
    void SetColors(bool dim, bool selected);
    void SetHighlight(bool selected, std::int32_t mode);
    void SetSlotMarks(const SaveSlotRecord& record);
    // The Base64 PNG of a save: empty hides the thumbnail; a text that does not decode within the thumbnail
    // bounds is hidden too (with the decoder's one warning).
    void SetThumbnail(const std::string& base64Text);
    // "hours:minutes"; a text without a colon leaves the minutes empty.
    void SetPlayTime(const std::string& text);
    // A save time stamp (either form the save manager reads) as date and time; the empty text is now; a text
    // that does not read leaves both labels empty.
    void SetDate(const std::string& text);
    void SetLocation(const std::string& text);
    void SetLeaderName(const std::string& text);
    void SetLeaderValue(const std::string& text);
    void SetExtraText(const std::string& text);
    void ShowMembers(const Members& members);
    // Every party member's name into the message variable its character-name row names, so the location
    // texts read as they did when the slot was saved.
    static void SetNameVariables(const SaveSlotRecord& record);
    static std::string BuildLocationText(const SaveSlotRecord& record);
    // The date and time pieces of a moment with the date pattern of the message tables.
    static std::pair<std::string, std::string> FormatDate(const eng::DateTime& time);

    std::string GetTitle() const { return caption_ + number_; }
    eng::GameObject* GetCursorAnchor() const;
    eng::GameObject* GetActiveCursorAnchor() const;
    eng::GameObject* GetFrameObject() const;
    bool isBlank() const { return blank_; }
    const SaveSlotRecord& record() const { return record_; }

    std::string TypeName() const override { return "owned::SaveSlotRow"; }

private:
    void SetStatus(bool flag, std::int32_t place);
    void ShowLeader(const Members& members, bool setValueVisibility);

    SaveSlotRecord record_;
    std::string caption_;
    std::string number_;
    bool blank_ = false;
};

}  // namespace game::owned
