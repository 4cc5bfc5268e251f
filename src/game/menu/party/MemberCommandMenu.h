#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/party/CommandEntry.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {

class CommandRowView;
class CommandWindowView;
class IdPairRecord;
class MasterRecord;
class MenuCursor;
class OwnedCharacter;

// The vertical list of one member's commands in the member command screen: one row per command entry (the
// layout's rows; entries beyond them are not shown), the commands the member cannot use now grey (they take
// the cursor but refuse a decide with sound 4), a cursor moved with key repeat (wrapping only on the first
// step of a press), decide, cancel and every row change reported through callbacks. Input is read only in
// state 1; the screen writes the state to stop and resume it. An empty list shows one grey row with the empty
// text. Main thread only.
class MemberCommandMenu : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kBrowsing = 1;
    static constexpr std::int32_t kFormationCommand = 7;
    // Whether the character may use the command from the menu: a character able to act for whom the command
    // rules allow it, with the party as its targets and the held items as the candidates.
    static bool IsCommandUsable(const OwnedCharacter* character, const MasterRecord* command);

    std::function<void(std::int32_t)> onDecide;
    std::function<void()> onCancel;
    std::function<void(std::int32_t)> onIndexChanged;
    eng::Ref<CommandWindowView> window;
    // Shows the name of the entry chosen in the entry list.
    eng::Ref<eng::Text> entryLabel;
    std::vector<eng::Ref<CommandRowView>> rows;
    std::int32_t state = 0;

    void Initialize();
    void SetCharacter(std::shared_ptr<OwnedCharacter> character, const std::vector<CommandEntry>& entries);
    void SelectRow(std::int32_t index);
    void SetCursorDimmed(bool dimmed);
    void Decide();
    // The owner's per-frame call.
    void Tick();
    void UpdateInput();
    // The entry's name in the entry label (highlighted) and its cost in the window's number label.
    void ShowEntryHeader(const IdPairRecord& entry);
    void SetEntryHighlighted(bool highlighted);
    void SetEntryText(const std::string& text);
    // 0: header A shown and B hidden; 1 the reverse; other values nothing.
    void SetHeaderMode(std::int32_t mode);
    void SetWindowPartAVisible(bool visible);
    void SetWindowPartCVisible(bool visible);
    void SetRowsInteractable(std::int32_t value);
    void BindRowClicks();
    std::int32_t CountVisibleRows() const;
    // A row's click: the current row decides, another takes the cursor (sound 2).
    void OnRowClicked(std::int32_t index);

    std::int32_t CursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "MemberCommandMenu"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::vector<CommandRowView*> VisibleRows() const;
    void MoveCursor();

    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
