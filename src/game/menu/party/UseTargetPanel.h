#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
class LayoutGroup;
class Text;
}  // namespace eng

namespace game {

class IdPairRecord;
class MenuCursor;
class OwnedCharacter;
class UseTargetPanelView;

namespace items {
class PartyMemberRow;
}

// The panel of the pointer-driven member category screen on which the player picks who an entry is used on:
// one row per party entry, a cursor, a marker per row and the all button (for an entry whose target kind,
// int 18, is 2, 6, 8 or 20). A row click picks that member and confirms; the all button picks every member
// and confirms as the panel leaves that mode. UseOnTargets applies the entry from the user through the
// command effect rules and replays each changed row: a member brought out of the downed state (a condition
// whose int 1 is 5) flashes in colour 7, another changed member in colour 6, one still downed not at all.
// States: 0 closed, 1 single target, 2 all targets; requests take effect on the next frame. Main thread only.
class UseTargetPanel : public eng::MonoBehaviour {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;

    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kSingle = 1;
    static constexpr std::int32_t kAll = 2;
    // The entry record's target kind, use sound and effect record columns.
    static constexpr int kTargetKindColumn = 18;
    static constexpr int kSoundColumn = 26;
    static constexpr int kEffectColumn = 28;
    // The row key of the rows made under the view's row parent.
    static constexpr const char* kRowKey = "PartyMemberRow";
    // The party size for which the rows are laid out wide.
    static constexpr std::int32_t kWideLayoutPartySize = 4;
    static constexpr float kWideSpacing = 16.0f;
    static constexpr float kNarrowSpacing = 10.0f;

    std::function<void()> onConfirm;
    // Prefab settings.
    eng::Ref<UseTargetPanelView> view;
    eng::Ref<eng::LayoutGroup> rowLayout;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> descriptionText;
    // Makes the cursors (the menu cursor prefab when not set).
    std::function<MenuCursor*(eng::GameObject*)> cursorFactory;

    // The chosen targets of the last confirmation.
    std::vector<CharacterPtr> targets;

    // The view's parts shown, the row spacing, one row per party entry, the all button, the guide text, the
    // states, the cursor and one marker per row; the panel hidden.
    void Init();
    // The user, entry and party (one per row, in party order) kept, the panel shown and its rows filled;
    // from the closed state it asks for single-target mode.
    void Open(CharacterPtr user, std::shared_ptr<IdPairRecord> entry, std::vector<CharacterPtr> party);
    // User and entry cleared, the panel hidden and closed at once.
    void Close();
    void SetVisibleView(bool visible);
    // The entry's name (markup removed), its cost for the user and its description.
    void ShowEntry(const IdPairRecord& shown);
    void SetHelpText(const std::string& text);
    void SetDescription(const std::string& text);
    void SetCursorVisible(bool visible);
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    // The cursor moved to the row (its parent the row); nothing for a missing cursor or a cursor index at or
    // past the rows.
    void MoveCursor(MenuCursor* moved, std::int32_t index);
    // Only row `index` marked, none highlighted; then MoveCursor.
    void MarkCursorRow(MenuCursor* moved, std::int32_t index);
    void HighlightRow(std::int32_t index);
    void MarkRow(std::int32_t index);
    void RefreshCursor();
    bool CanTargetAll() const;
    void FillRows();
    void OnRowClicked(const CharacterPtr& character);
    // Uses the entry from the user on the targets the rules accept. None accepted, or an entry without its
    // record or naming no effect record: sound 4, nothing changed (the missing record logged by id).
    void UseOnTargets(const CharacterPtr& actor, const std::shared_ptr<IdPairRecord>& used,
                      const std::vector<std::int32_t>& targetIds);
    // Every frame (the engine runs it): the state's update, then the requested state when it differs.
    void Update() override;

    std::int32_t state() const { return states_.HasCurrentState() ? states_.CurrentKey() : kClosed; }
    const std::vector<eng::Ref<items::PartyMemberRow>>& rows() const { return rows_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    const std::vector<eng::Ref<MenuCursor>>& rowCursors() const { return rowCursors_; }
    std::int32_t CursorIndex() const;
    bool busy() const { return busy_; }

    std::string TypeName() const override { return "UseTargetPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    items::PartyMemberRow* CreateRow(eng::GameObject* parent);
    MenuCursor* MakeCursor(eng::GameObject* parent);
    void EnterSingle();
    void EnterAll();
    void PickSingle(const CharacterPtr& character);
    eng::Routine RowRoutine(items::PartyMemberRow* row, std::uint32_t colour);

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kClosed;
    CharacterPtr user_;
    std::shared_ptr<IdPairRecord> entry_;
    std::function<void(const CharacterPtr&)> onRowPicked_;
    std::vector<eng::Ref<items::PartyMemberRow>> rows_;
    std::vector<CharacterPtr> party_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<eng::Ref<MenuCursor>> rowCursors_;
    std::function<void()> allAction_;
    bool busy_ = false;
    std::map<std::int32_t, eng::Coroutine> routines_;
};

}  // namespace game
