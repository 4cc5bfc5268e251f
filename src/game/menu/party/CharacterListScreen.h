#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/controllers/EquipScreenControllerAltPlain.h"

namespace eng {
class GameObject;
}

namespace game {

class CharacterPanelView;
class CharacterStatusPanel;
class MenuCursor;
class OwnedCharacter;

// The pointer-driven two-list character screen: one member's slots as a row of tabs (cursor A) beside the
// entries that may go into a slot (cursor B, a recycling list). Moving either selection rewrites the caption
// line; an accepted decide asks for state 3, where the entry at cursor B is written into the tab's slot and
// the screen opens again (state 1). Clicks go to the host's callbacks: a click on the current tab or row to
// the reselect callback, on another to the other-row callback. States (the base's requested state): 0 idle,
// 1 open at a member, 3 decided. The host steps it once a frame. Main thread only.
class CharacterListScreen : public EquipScreenControllerAltPlain {
public:
    std::function<void()> actionCallback;
    std::function<void(std::int32_t)> onListCursorMoved;
    std::function<void(std::int32_t)> onNotifyB;
    std::function<void(std::int32_t)> onListRowSelected;
    std::function<void(std::int32_t)> onListRowReselected;
    std::function<void(std::int32_t)> onTabSelectedOther;
    std::function<void(std::int32_t)> onTabReselected;
    // The host's close callback, run after a cancel (the member pages return to their own page).
    std::function<void()> onCancel;

    // The tabs are the base's slot entries (one per slot of the member) and the list its candidate entries
    // (the removal entry, then the candidates), each numbered by its position.

    // Prefab settings.
    eng::Ref<CharacterPanelView> view;
    eng::Ref<CharacterStatusPanel> statusPanel;

    // The base set-up (a ScreenArgs names the member), every part shown, the button bound to Decide, the
    // cursors made once (the list cursor watched by the view's cursor link), the status panel reset.
    void Init(const std::any& argument);
    // Reads the member's entries again and draws both lists, the conditions and the status header.
    void Open();
    // Shows the screen for the member at the party position and opens it (state 1); unless the
    // configuration keeps list positions, the list scrolls to the top and both cursors go to 0.
    void OpenAt(std::int32_t memberKey);
    void ResetToTop();
    // Writes the entry at cursor B into the slot of the tab at cursor A, the list back at its top.
    void ApplySelection();
    void Hide();
    void SelectTab(std::int32_t index);
    void SelectListRow(std::int32_t index);
    void ShowCharacter(const std::shared_ptr<OwnedCharacter>& character);
    void SetTabData(const std::vector<EquipEntry>& data);
    void BindListRow(eng::GameObject* row, const EquipEntry& datum);
    // A blocked tab or a restricted entry without a detail record is refused with sound 4; an empty list
    // too. Otherwise sound 2 and state 3.
    void Decide();
    void SetListCursorActive(bool on);
    void OnTabMoved(std::int32_t index);
    void OnListMoved(std::int32_t index);
    void RefreshList();
    // Sound 902, state 0, then the host's cancel callback.
    void Cancel();
    void OnTabClicked(std::int32_t index);
    void OnListClicked(std::int32_t index);
    void NotifyListCursor();
    void NotifyA(std::int32_t value);
    void NotifyB(std::int32_t value);

    // An entry the member may not take: a bare id without its item record.
    static bool IsRestricted(const EquipEntry& datum);
    static bool HasDetail(const EquipEntry& datum);

    std::int32_t key() const { return key_; }
    MenuCursor* tabCursor() const { return tabCursor_.get(); }
    MenuCursor* listCursor() const { return listCursor_.get(); }
    std::int32_t TabIndex() const;
    std::int32_t ListIndex() const;
    bool IsHighlighted(std::int32_t position) const;

    std::string TypeName() const override { return "CharacterListScreen"; }

protected:
    virtual void PlaySe(std::int32_t id) const;
    void FillRow(const EquipEntry& entry, eng::GameObject* row) override { BindListRow(row, entry); }
    void SetItem(std::int32_t first, std::int32_t second) override { ApplyChoice(first, second); }
    std::size_t RowCount() const override { return highlighted_.size(); }
    void SetRowSelected(std::size_t position, bool selected) override;

    void OnEnterState0() override;
    void OnEnterState1() override { Open(); }
    void OnEnterState3() override { ApplySelection(); }

private:
    void InstallCallbacks();
    void PlaceListCursor(std::int32_t index);
    void SetViewShown(bool shown);

    std::int32_t key_ = 0;
    eng::Ref<MenuCursor> tabCursor_;
    eng::Ref<MenuCursor> listCursor_;
    std::vector<bool> highlighted_;
};

}  // namespace game
