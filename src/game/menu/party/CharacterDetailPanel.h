#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/MemberRowController.h"

namespace eng {
class Behaviour;
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {

class CharacterDetailView;
class OwnedCharacter;

// One character's details beside a character menu's lists: the record texts, the kind line (the job record's
// name, its mark while the hub's CharacterRecordRule allows it; none for kind 0), the four parts the hub's
// CharacterConditionRule shows (all without a provider), and the base's four slides wrapped so that the
// view's blocking component is off while one runs. Main thread only.
class CharacterDetailPanel : public MemberRowController {
public:
    // The base's view as the panel's parts (none when it is another view).
    CharacterDetailView* DetailView() const;

    // The menus' busy flag cleared, the conditions hidden and the icons cleared, the view reset, the busy
    // flags cleared, then the panel's refresh.
    void ResetState();
    // No character hides the view; otherwise the view shows the character's texts, conditions, kind line and
    // rule parts.
    void SetCharacter(std::int32_t value, std::shared_ptr<OwnedCharacter> character);
    // The conditions and icons, then the record texts without the parameter values and the kind text.
    void FillRecordTexts(OwnedCharacter& character);
    // The base's buttons, and the extra button reporting the pair.
    void BindButtons();
    eng::GameObject* GetPartA() const;
    eng::GameObject* GetPartB() const;
    // The pair callback (the base's switch callback) with the stored value and the placement.
    void NotifyPair();
    // The base's slide out to the left, in from the left, out to the right and in from the right, each with
    // the blocking component off until the slide ends. NullReferenceException without the view or the
    // component.
    eng::Routine StartTransitionA(std::function<void()> done);
    eng::Routine StartTransitionB(std::function<void()> done);
    eng::Routine StartTransitionC(std::function<void()> done);
    eng::Routine StartTransitionD(std::function<void()> done);

    bool busyA() const { return busyA_; }
    bool busyB() const { return busyB_; }

    std::string TypeName() const override { return "CharacterDetailPanel"; }

protected:
    virtual void Refresh() {}

private:
    eng::Routine Wrap(eng::Routine slide);
    static eng::Routine Transition(eng::Routine slide, eng::Ref<eng::Behaviour> blocking);
    eng::GameObject* TransitionPartA() const;
    eng::CanvasGroup* TransitionPartB() const;

    eng::Ref<CharacterDetailView> currentView_;
    bool busyA_ = false;
    bool busyB_ = false;
};

}  // namespace game
