#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {

class CharacterIconList;
class ConditionDisplay;
class MemberRowView;
class OwnedCharacter;

// One row of a party member list: the row's value (the member's place) and character, its conditions and
// condition icons, the switches of its parts, the two x places of its condition markers, the clicks of its
// buttons, and its four sideways slides (out of and back into its rest place, to the left or the right, one
// row width, fading as it goes). The lists broadcast to their rows through seven boolean operations that
// the deriving rows override; here each drives one of the row's parts. Main thread only.
class MemberRowController : public eng::MonoBehaviour {
public:
    using MemberCallback = std::function<void(std::int32_t, const std::shared_ptr<OwnedCharacter>&)>;
    using IndexCallback = std::function<void(std::int32_t)>;
    using PairCallback = std::function<void(std::int32_t, std::int32_t)>;

    // The two x places of the condition markers (placement modes 1 and 2).
    static constexpr float kPlaceEight = 8.0f;
    static constexpr float kPlaceFiftyFive = 55.0f;
    // A slide's time in seconds.
    static constexpr float kSlideSeconds = 0.2f;
    // The animator flags of the main part.
    static constexpr const char* kFlagParameterA = "Selected";
    static constexpr const char* kFlagParameterB = "Marked";

    // The menus' shared "a click is being handled" flag; a main click clears it. False in a fresh engine.
    static bool& Busy();

    // Prefab settings.
    eng::Ref<CharacterIconList> iconList;
    eng::Ref<ConditionDisplay> conditionDisplay;
    eng::Ref<MemberRowView> view;

    MemberCallback onMainClicked;
    MemberCallback onMainClickedSecond;
    IndexCallback onSecondClicked;
    // The switch part's click: the row value and its placement mode.
    PairCallback onSwitchClicked;

    // --- the member ---
    // The value and character kept; icons emptied and the condition display hidden.
    void SetCharacter(std::int32_t value, std::shared_ptr<OwnedCharacter> character);
    // The conditions (the detailed form by the variant's display rule) and the icons of the conditions whose
    // int 22 is set and int 2 is 1.
    void ShowCharacter(const OwnedCharacter& character);
    void Clear();

    // --- placement and mode ---
    // The scroll part shown and made usable by `flag`; mode 1: markers at x 8, first mark hidden, second mark
    // by flag; mode 2: markers at x 55, first mark by flag, second hidden; other modes nothing more.
    void SetMode(std::int32_t mode, bool flag);
    // Mode 1 places the markers at x 8, mode 2 at x 55; the mode is kept either way.
    void SetPlacement(std::int32_t mode);
    // The parent of the condition markers moved to the x, keeping its y and z.
    void PlaceAtEight();
    void PlaceAtFiftyFive();

    // --- clicks ---
    // The main and second buttons (and the switch part's) call the row's click handlers; once per row.
    void BindButtons();
    void OnMainClicked();
    void OnSecondClicked();
    void OnSwitchClicked();

    // --- look flags of the main part ---
    void SetAnimFlagA(bool on);
    void SetAnimFlagB(bool on);
    // The kept flag A applied again while the main button is usable (an animator forgets on disable).
    void RefreshAnimFlag();

    // --- part switches (each nothing when the part is missing) ---
    void SetFramesVisible(bool on);
    void SetLoneVisible(bool on);
    void SetPairFirst(bool on);
    void SetMarkVisible(bool on);
    void SetSecondMarkVisible(bool on);
    void SetScrollActive(bool on);
    void SetMainInteractable(bool on);
    void SetSecondButtonVisible(bool on);
    void SetSecondButtonEnabled(bool on);
    void SetSwitchOn(bool on);
    void SetEnablingPart(bool on);
    eng::Button* GetMainButton() const;
    eng::Button* GetScrollButton() const;
    eng::GameObject* FirstAnchor() const;
    eng::GameObject* SecondAnchor() const;
    // a shown and b hidden when on, the reverse when off; a missing part is skipped.
    static void ToggleExclusive(bool on, eng::GameObject* a, eng::GameObject* b);

    // Waits while the primary pointer is held down, then runs the callback.
    eng::Routine CreateWaitRoutine(std::function<void()> callback);

    // --- the slides: from the rest place out to one row width aside, or back ---
    virtual eng::Routine SlideOutLeft(std::function<void()> done, eng::GameObject* target,
                                      eng::CanvasGroup* canvasGroup);
    virtual eng::Routine SlideInFromLeft(std::function<void()> done, eng::GameObject* target,
                                         eng::CanvasGroup* canvasGroup);
    virtual eng::Routine SlideOutRight(std::function<void()> done, eng::GameObject* target,
                                       eng::CanvasGroup* canvasGroup);
    virtual eng::Routine SlideInFromRight(std::function<void()> done, eng::GameObject* target,
                                          eng::CanvasGroup* canvasGroup);

    // --- what the lists broadcast ---
    virtual void SetFlagA(bool on) { SetMainInteractable(on); }
    virtual void SetSelectedA(bool on) { SetAnimFlagA(on); }
    virtual void SetHighlight(bool on) { SetPairFirst(on); }
    virtual void SetSelectedB(bool on) { SetFramesVisible(on); }
    virtual void SetMarked(bool on) { SetLoneVisible(on); }
    virtual void SetFlagB(bool on) { SetSecondButtonVisible(on); }
    virtual void SetFlagC(bool on) { SetSwitchOn(on); }
    // The final row of a list is told so (it may hide its divider).
    virtual void SetFinalRow(bool /*on*/) {}

    std::int32_t rowValue() const { return rowValue_; }
    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }
    std::int32_t placementMode() const { return placementMode_; }
    bool animFlagA() const { return animFlagA_; }
    bool animFlagB() const { return animFlagB_; }
    const eng::Vector3& restPosition() const { return restPosition_; }
    void set_restPosition(const eng::Vector3& position) { restPosition_ = position; }

    std::string TypeName() const override { return "MemberRowController"; }

protected:
    // Which way a slide goes.
    enum class SlideKind { OutLeft, InFromLeft, OutRight, InFromRight };
    eng::Routine SlideRoutine(SlideKind kind, std::function<void()> done, eng::Ref<eng::GameObject> target,
                              eng::Ref<eng::CanvasGroup> canvasGroup);
    void PlaceMarkersAt(float x);

    std::shared_ptr<OwnedCharacter> character_;

private:
    bool animFlagA_ = false;
    bool animFlagB_ = false;
    std::int32_t rowValue_ = 0;
    std::int32_t placementMode_ = 1;
    eng::Vector3 restPosition_{0.0f, 0.0f, 0.0f};
};

}  // namespace game
