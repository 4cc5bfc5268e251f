#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/SaveScreenNotice.h"
#include "game/state/owned/ListQueryClosures.h"

namespace game::save {

class SaveResultView;

// The routines a save or list screen runs: the cloud check when it opens (a second's wait, then the pending
// cloud data taken over, or a notice that there is none), the result of a decision (on success the result
// view, made once from the slot screens' asset list, set up with the screen's data and shown; on failure the
// refuse sound), leaving (with the back sound or a fade at once; the held selection screen is closed) and
// the projections and tests of its list queries. Main thread only.
class SaveListScreen : public eng::MonoBehaviour {
public:
    static constexpr float kCloudCheckDelay = 1.0f;
    static constexpr std::int32_t kAcceptSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kBackSound = 902;
    // The result view's prefab among the slot screens' assets.
    static constexpr const char* kResultViewName = "SlotDetail";

    // A list entry as the queries see it: its pair, its reference and its flag.
    struct Entry {
        IdValuePair pair;
        eng::Object* reference = nullptr;
        bool flag = false;
    };

    // Prefab settings: the parent of the result view, and what the screen hands it.
    eng::Ref<eng::GameObject> viewParent;
    std::shared_ptr<void> data;
    std::int32_t value = 0;
    // Runs with the take-over's status (2 done, 3 failed) once pending cloud data was applied.
    std::function<void(std::int32_t)> onCloudApplied;
    // The notice's button; leaving with the back sound when none is set.
    std::function<void()> closeAction;

    // Waits kCloudCheckDelay, then takes the pending cloud data over (a finished download of the cloud copy)
    // or shows the notice. Ends at its next step when the screen is gone.
    eng::Routine CloudCheckRoutine();
    // The result of a decision, for the screen (nothing once the screen is gone).
    std::function<void()> ResultAction(bool success);
    void ShowResult(bool success);
    void LeaveWithSound();
    void LeaveWithFade();

    SaveResultView* resultView() const { return resultView_.get(); }
    const SaveScreenNotice& notice() const { return notice_; }

    // The projections and tests of the screen's list queries.
    static IdValuePair PairOf(eng::Object* element, std::int32_t position) {
        return ListQueryClosures::MakePair(element, position);
    }
    static std::int32_t IdOf(const IdValuePair& pair) { return ListQueryClosures::PairIndex(pair); }
    static bool HasReference(const Entry& entry) { return entry.reference != nullptr; }
    static bool FlagOf(const Entry& entry) { return entry.flag; }
    static std::function<bool(const Entry&)> HasPairIdOf(const IdValuePair& captured) {
        return [id = captured.id](const Entry& entry) { return entry.pair.id == id; };
    }

    std::string TypeName() const override { return "SaveListScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    // The result view made from its prefab under the view parent; null, with one error line, when the prefab
    // or its view is missing.
    SaveResultView* MakeResultView();
    void CloseHeldScreen();

    eng::Ref<SaveResultView> resultView_;
    SaveScreenNotice notice_;
};

}  // namespace game::save
