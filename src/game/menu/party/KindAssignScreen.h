#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/MessageKeys.h"
#include "game/menu/party/StatefulListController.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ChoicePopup;
class KindEntryRow;
class MasterRecord;
class MenuCursor;
class OwnedCharacter;

// The member option page: one option item for the member being edited, its name and description, and a mark
// while another member holds it. Deciding gives the option to the member at once when nobody holds it, takes
// it back when the member holds it itself, and asks first in a popup naming both members when another
// member holds it (yes takes it from that member and gives it to this one, no goes back to browsing). Cancel
// plays 902 and reports onClosed; a change reports onChanged. States (enter, update):
//   0 closed     ClosePopup   -
//   1 browsing   Refresh      input
//   2 confirming ShowConfirm  the popup's input
//   3 applying   Apply        -
// The owner calls Tick every frame while the page is open. Main thread only.
class KindAssignScreen : public StatefulListController {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;

    // Message places of the popup's question, its two answers, and its three variables.
    static constexpr std::int32_t kTakeQuestionPlace = kSwapQuestionPlace;
    // The places of the two header captions and of the value caption.
    static constexpr std::int32_t kCaptionAPlace = 600;
    static constexpr std::int32_t kCaptionBPlace = 545;
    static constexpr std::int32_t kValueCaptionPlace = 544;
    static constexpr std::int32_t kYesPlace = kSwapYesPlace;
    static constexpr std::int32_t kNoPlace = kSwapNoPlace;

    std::function<void()> onChanged;
    std::function<void()> onClosed;

    // Prefab settings (each may be missing): the header line and its cursor anchor and click part, the
    // description, the holder mark, the rule mark (the hub's `CharacterRecordRule` for the member and the
    // option), the cost caption and text, the value caption and text, and the rows of the entries the
    // option brings (`StatefulListController::BuildEntryList`).
    eng::Ref<eng::Text> header;
    // The two header captions.
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::GameObject> holderMark;
    eng::Ref<eng::GameObject> ruleMark;
    eng::Ref<eng::GameObject> headerAnchor;
    eng::Ref<eng::Button> headerButton;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costText;
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> valueText;
    std::vector<eng::Ref<KindEntryRow>> rows;
    // The cursor (made under the header anchor by Setup when not set): index -1 the header, 0 on the rows.
    eng::Ref<MenuCursor> cursor;

    // Once: idle (state 0).
    void Setup();
    // The labels emptied in their colours and shown, the captions given their texts, the cost hidden.
    void ResetView();
    // Shows the option for the member, browsing (state 1).
    void Open(CharacterPtr character, std::vector<CharacterPtr> all, NamedEntry option);

    // The cursor to a row: its highlight, the entry's description and its cost. An index without an entry
    // only clears the highlights.
    void SelectRow(std::int32_t index);
    // The cursor to the header line: the option's description and the cost of its extra entry.
    void SelectHeader();
    void OnRowClicked(std::int32_t index);
    void OnHeaderClicked();
    std::int32_t cursorIndex() const { return cursorIndex_; }
    // The rows that show an entry.
    std::int32_t ActiveRowCount() const;

    const OwnedCharacter* character() const { return character_.get(); }
    const OwnedCharacter* holder() const { return holder_.get(); }
    ChoicePopup* popup() const { return popup_.get(); }

    std::string TypeName() const override { return "KindAssignScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void EnterClosed() override { ClosePopup(); }
    void EnterFirst() override { Refresh(); }
    void UpdateFirst() override;
    void EnterSecond() override { ShowConfirm(); }
    void UpdateSecond() override;
    void EnterThird() override { Apply(); }

private:
    void ClosePopup();
    void Refresh();
    void ShowConfirm();
    void Apply();
    void OnDecide();
    void OnConfirmYes();
    void OnConfirmNo();
    void FillRows();
    void ClearHighlights();
    void ShowOptionCost();
    void ShowCost(const MasterRecord* record);
    void OnRepeat();
    void FollowCursor(eng::GameObject* anchor);

    CharacterPtr character_;
    CharacterPtr holder_;
    eng::Ref<ChoicePopup> popup_;
    RepeatTimer repeat_;
    std::int32_t cursorIndex_ = -1;
};

}  // namespace game
