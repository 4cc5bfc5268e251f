#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/party/StatefulListController.h"

namespace game {

class ButtonPopup;
class MasterRecord;
class MemberOptionDetailView;
class MenuCursor;
class OwnedCharacter;

// The pointer option detail page: one option item for the member being edited, its name, description and
// extra text, the cost of its linked entry, and a row per entry it teaches (the member's progress, the rate,
// the learned mark). Its decide gives the option to the member at once when nobody holds it, takes it back
// when the member holds it itself, and asks first in a button popup when another member holds it (177 takes
// it from that member and gives it to this one, 178 goes back to browsing). A click on a row selects it, on
// the title goes back to the option's own description. States (enter):
//   1 browsing    Refresh
//   2 confirming  OpenSwapPopup
//   3 applying    Apply
// The owner wires decideAction and cancelAction to its input and calls Tick every frame. Main thread only.
class MemberOptionDetail : public StatefulListController {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;

    static constexpr std::int32_t kBrowse = 1;
    static constexpr std::int32_t kConfirmSwap = 2;
    static constexpr std::int32_t kApply = 3;
    // The action button's label: the member holds the option (take it back), or it does not (give it).
    static constexpr std::int32_t kTakeBackPlace = 46;
    static constexpr std::int32_t kGivePlace = 3;

    // Prefab settings.
    eng::Ref<MemberOptionDetailView> view;
    // The page cursor (at the title) and the row cursor, made by Initialize when not set.
    eng::Ref<MenuCursor> pageCursor;
    eng::Ref<MenuCursor> rowCursor;

    // Set by Refresh to Decide and Cancel; the owner calls them from its input.
    std::function<void()> decideAction;
    std::function<void()> cancelAction;
    // Set by the owner.
    std::function<void()> onChanged;
    std::function<void()> onClosed;

    // Once: the view shown, the states built (state 0), the cursors made and hidden, the action button and
    // the title wired, every row bound to SelectRow and hidden.
    void Initialize();
    // Shows the option for the member, browsing at once.
    void Open(CharacterPtr character, std::vector<CharacterPtr> all, NamedEntry option);
    // Browsing's enter: the popup closed, the holder found, the page drawn, the actions set.
    void Refresh();
    void Render();
    // A row's entry: its description and cost, the row cursor on it. An index without a shown row is ignored.
    void SelectRow(std::int32_t index);
    // The title: the option's description and its linked entry's cost, the page cursor on it.
    void SelectTitle();
    // Sound 2; apply at once when nobody or the member holds the option, else ask first.
    void Decide();
    // Sound 902; onClosed.
    void Cancel();
    void OpenSwapPopup();
    void ConfirmSwap();
    void RejectSwap();
    void Apply();
    void SetTitleHighlighted(bool on);

    const OwnedCharacter* character() const { return character_.get(); }
    const OwnedCharacter* holder() const { return holder_.get(); }
    ButtonPopup* popup() const { return popup_.get(); }
    bool titleHighlighted() const { return titleHighlighted_; }

    std::string TypeName() const override { return "MemberOptionDetail"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void EnterClosed() override { ClosePopup(); }
    void EnterFirst() override { Refresh(); }
    void EnterSecond() override { OpenSwapPopup(); }
    void EnterThird() override { Apply(); }

private:
    void ClosePopup();
    void ClearRowHighlights();
    // The linked entry's cost: shown only for a nonzero linked id whose record exists.
    void ShowLinkedCost();
    void ShowCost(const MasterRecord* record);

    CharacterPtr character_;
    CharacterPtr holder_;
    eng::Ref<ButtonPopup> popup_;
    bool titleHighlighted_ = false;
};

}  // namespace game
