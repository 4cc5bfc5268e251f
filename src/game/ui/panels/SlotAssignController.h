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
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class CostEntryRow;
class IdPairRecord;
class MasterRecord;
class MenuCursor;

// The panel a slot assignment fills: two frames, the chosen candidate's name, two marks and a caption.
class SlotAssignView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstFrame;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> secondFrame;
    eng::Ref<eng::Animator> firstMark;
    eng::Ref<eng::GameObject> secondMark;
    eng::Ref<eng::Text> captionLabel;

    // The panel's parts under the root.
    static void Build(eng::GameObject* root);

    void Clear();
    // Clear, then the first frame, the name and the second frame shown and the caption set (key place 41).
    void ClearAndShow();
    // The second frame and the name.
    void SetShown(bool shown);
    void Show();

    std::string TypeName() const override { return "SlotAssignView"; }
};

// The base of the screens where a slot row of a character takes one of several candidates: the rows (cursors
// whose index is the assigned candidate's position), the candidates and their rows, the current row and the
// chosen values; the decision with its sounds (2 accepted, 4 refused), the assignment and the candidate
// highlight. The deriving screen registers the states, fills rows and candidates and runs the opening.
class SlotAssignController : public eng::MonoBehaviour {
public:
    using Candidate = std::shared_ptr<IdPairRecord>;

    std::vector<const MasterRecord*> chosenValues;
    eng::Ref<SlotAssignView> view;
    // The character's assignment map (slot record id -> position); none: nothing is written.
    std::map<std::int32_t, std::int32_t>* assignments = nullptr;
    const MasterRecord* slotRecord = nullptr;
    std::function<void(const std::vector<const MasterRecord*>&)> valuesChanged;
    std::vector<eng::Ref<MenuCursor>> rows;
    std::function<void()> closedAction = [] {};
    std::int32_t currentRow = 0;
    std::vector<Candidate> candidates;
    std::vector<eng::Ref<CostEntryRow>> candidateViews;

    StateMachine<std::int32_t>& states() { return states_; }
    void ResetState() { states_.ChangeState(0); }
    void UpdateStates() { states_.Update(); }
    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    eng::Routine OpenRoutine();

    // The candidate with the chosen one's record id is assigned to the current row when it may be chosen
    // (sound 2; deciding the row's own candidate again also rebuilds the chosen values); else sound 4 and
    // nothing changes. Nothing for no candidate.
    void Decide(const Candidate& chosen);
    void RefreshChosenValues();
    void ShowCandidateName(std::int32_t position);
    void HighlightCandidate(std::int32_t position, bool on);
    std::int32_t FirstCandidateIndex() const;
    void InvokeClosed() {
        if (closedAction)
            closedAction();
    }

    // The id of a candidate (its first record's id, 0 for none) and the key its linked record's text 2 holds.
    static std::int32_t CandidateId(const Candidate& candidate);
    static std::string CandidateKey(const Candidate& candidate);

    std::string TypeName() const override { return "SlotAssignController"; }

protected:
    virtual void BeforeOpen() {}
    virtual eng::Routine GetOpenWait();
    virtual void AfterOpen() {}
    virtual void RefreshRow(MenuCursor* /*row*/, bool /*shown*/, bool /*flag*/) {}
    virtual bool CanSelect(CostEntryRow* candidateView) const;
    virtual void Assign(MenuCursor* row, std::int32_t position, bool flag);

    CostEntryRow* ViewAt(std::int32_t position) const;
    Candidate CandidateAt(std::int32_t position) const;
    static void Play(std::int32_t soundId);

private:
    StateMachine<std::int32_t> states_;
};

}  // namespace game
