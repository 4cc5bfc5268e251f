#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/CharacterPickerView.h"

namespace eng {
class GameObject;
}

namespace game {

// The character picker of the UI scene, through which an event script lets the player choose the members of
// the party formations. It makes its view from the name table's prefab the first time it opens. The opening
// routine collects the candidates (the active characters in stored order; with the formation filter only
// those seated in formations 0 to 2, each once), lets the service hub's picker rule choose what the view
// shows, opens the view between the menu overlay's transitions and is open at its very end; the closing
// routine closes the view between transitions and ends not open. A confirm stores the three chosen
// formations before the opener's confirm action runs. A prefab without the view is one error; the picker then
// opens without a view and, as nobody can choose, runs the cancel action at the end of the opening, so
// nothing waits for ever. Main thread only.
class CharacterPicker : public MonoSingleton<CharacterPicker> {
public:
    using RestrictionTable = CharacterPickerView::RestrictionTable;
    using IdList = CharacterPickerView::IdList;
    using Action = std::function<void()>;

    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "CharacterPickerView";
    // The backdrop name of the opening's last transition.
    static constexpr const char* kBackdropName = "CharacterPicker";

    // Scene setting: the view is made under it (under the picker itself when unset).
    eng::Ref<eng::GameObject> parent;

    // Started by the UI scene root when the UI scene starts; the view is made on the first open.
    eng::Routine LoadRoutine() { co_return; }
    // The per-frame step the UI scene root runs: the view's step while the picker is open.
    void Tick();

    // Starts the opening routine; the confirm runs `onConfirm`, the cancel `onCancel` (either may be none).
    void Open(Action onConfirm, Action onCancel, std::int32_t count, std::optional<RestrictionTable> table,
              bool flag);
    eng::Routine OpenRoutine(Action confirm, Action cancel, std::int32_t count,
                             std::optional<RestrictionTable> table, bool flag);
    void Close();
    eng::Routine CloseRoutine();
    // Makes the view when it is missing and waits for it (or for the load to end without one).
    eng::Routine EnsureViewRoutine();
    eng::Routine LoadViewRoutine();
    // Takes the view of a copy made elsewhere (tests, tools), sets it up and closes it.
    void Adopt(eng::GameObject* copy);

    // Each list becomes the formation with its id (0 to 2), and each formation's leader is its first seated
    // place (0 when none is).
    static void ApplyFormations(const IdList& list0, const IdList& list1, const IdList& list2);
    // The candidates of an opening (before the picker rule).
    static CharacterPickerView::Candidates CollectCandidates(bool formationFilter);

    CharacterPickerView* view() const { return view_.get(); }
    bool IsReady() const { return ready_; }
    bool IsOpen() const { return open_; }

    std::string TypeName() const override { return "CharacterPicker"; }

protected:
    // Loads the view's prefab over frames, setting `loaded` once it is there (the name table's prefab).
    virtual eng::Routine LoadViewPrefab(std::shared_ptr<bool> loaded);
    // A copy of the loaded prefab under the parent; null when it is missing.
    virtual eng::GameObject* CopyViewPrefab(eng::GameObject* under);

private:
    struct Callbacks {
        eng::Ref<CharacterPicker> picker;
        Action confirm;
        Action cancel;
    };
    static void OnConfirm(const Callbacks& callbacks, const IdList& list0, const IdList& list1,
                          const IdList& list2);
    static void OnCancel(const Callbacks& callbacks);

    ViewSlot<CharacterPickerView> view_;
    bool ready_ = false;
    bool open_ = false;
    bool loadEnded_ = false;
};

}  // namespace game
