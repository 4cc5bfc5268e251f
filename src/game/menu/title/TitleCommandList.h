#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Button;
class GameObject;
class Shadow;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
struct SaveSlotRecord;
}  // namespace game

namespace game::title {

// One row of the title's command menu: a label with a shadow that shows the selection, and a button for
// pointer clicks. Label colours: plain 1, selected or highlighted 2, disabled 4 of the shared colour table.
class TitleCommandRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Shadow> shadow;
    eng::Ref<eng::Button> clickTarget;

    void Setup(const TitleCommandRecord& record);
    void Reset();
    void SetEnabled(bool value);
    void SetHighlighted(bool on);
    // Label colour only when the flag changes; the shadow follows in every case.
    void SetSelected(bool on);
    void SetLabel(const std::string& text);
    void SetShadowColour(std::uint32_t packed);

    bool enabled() const { return enabled_; }
    bool selected() const { return selected_; }
    std::int32_t command() const { return command_; }
    const TitleCommandRecord& record() const { return record_; }
    eng::GameObject* rootObject() const;

    std::string TypeName() const override { return "TitleCommandRow"; }

private:
    void SetLabelColour(std::int32_t entry);

    bool enabled_ = true;
    std::int32_t command_ = 0;
    TitleCommandRecord record_;
    bool selected_ = false;
};

// The title's vertical command menu: a row per command record in one of four group containers, of which the
// title shows one (or two) at a time; a cursor over the shown rows moved by up and down with key repeat (a
// fresh press wraps at the ends, a held key stops there); decide reports the row's command, cancel the
// cancel action; rows can be clicked. The title replaces both actions in every state. Main thread only.
class TitleCommandList : public eng::MonoBehaviour {
public:
    using DecideAction = std::function<void(std::int32_t)>;
    using CancelAction = std::function<void()>;
    // Makes a row under a container; empty means the row prefab of the asset-name table.
    using RowMaker = std::function<TitleCommandRow*(eng::GameObject* container)>;

    static constexpr std::int32_t kPadCommand = 16;
    static constexpr std::int32_t kBackCommand = 20;
    // The row prefab in the asset-name table.
    static constexpr const char* kRowGroup = "TitleMenu";
    static constexpr const char* kRowKey = "TitleCommandRow";

    // Prefab settings: the containers of Main, Scenes, Other and Settings.
    std::array<eng::Ref<eng::GameObject>, 4> groups;
    RowMaker rowMaker;

    DecideAction decideAction;
    CancelAction cancelAction;

    // The rows of the records, in table order, and a second Back row at the end of the Other group; then the
    // cursor under the first row and the row clicks.
    void Build(const std::vector<TitleCommandRecord>& records);
    void UpdateInput();
    void RefreshColours();
    // 3: only Scenes; 4: only Other; 12: only Settings; 20: Main shown and Scenes hidden; others nothing.
    void ShowGroupFor(std::int32_t command);
    void SetMainGroupShown(bool shown);
    void SetSceneGroupShown(bool shown);
    void SetOtherGroupShown(bool shown);
    void SetSettingsGroupShown(bool shown);
    void RebuildVisibleRows();
    void SetCommandEnabled(std::int32_t command, bool enabled);
    void SelectCommand(std::int32_t command);
    void SetPadRowEnabled(bool enabled);
    void SetCursor(std::int32_t index);
    void MoveCursorMark(std::int32_t index);
    void RestoreCursor(bool reset, bool useFirst);
    void SaveCursor(bool first);
    void SetSavedCursors(std::int32_t first, std::int32_t second);
    void ApplyMainCursorRule();
    void ApplySceneCursorRule();
    void OnRowClicked(TitleCommandRow* row);
    // The save manager's records in one new list: the quick save (slot 21), the auto save (slot 22), then
    // every numbered slot.
    static std::vector<SaveSlotRecord> CollectSaveRecords();

    std::int32_t CursorIndex() const;
    void SetCursorIndex(std::int32_t index);
    const std::vector<eng::Ref<TitleCommandRow>>& rows() const { return rows_; }
    const std::vector<eng::Ref<TitleCommandRow>>& shownRows() const { return shownRows_; }
    // The commands of the shown rows, in order.
    std::vector<std::int32_t> ShownCommands() const;
    TitleCommandRow* FindRow(std::int32_t command) const;
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t firstSavedIndex() const { return firstSaved_; }
    std::int32_t secondSavedIndex() const { return secondSaved_; }
    RepeatTimer& repeatTimer() { return repeatTimer_; }

    std::string TypeName() const override { return "TitleCommandList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    TitleCommandRow* CreateRow(eng::GameObject* container, const TitleCommandRecord& record);
    void SetGroupShown(TitleCommandGroup group, bool shown);
    void HookRowClicks();
    void OnRepeat();
    TitleCommandRow* ShownAt(std::int32_t index) const;

    std::vector<eng::Ref<TitleCommandRow>> rows_;
    std::vector<eng::Ref<TitleCommandRow>> shownRows_;
    eng::Ref<MenuCursor> cursor_;
    std::int32_t index_ = 0;
    RepeatTimer repeatTimer_;
    std::int32_t firstSaved_ = 0;
    std::int32_t secondSaved_ = 0;
    eng::Ref<TitleCommandRow> padRow_;
};

// Whether the screen fader's fade to transparent has finished (true without a fader).
bool IsScreenRevealed();

}  // namespace game::title
