#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/IRecordTextWidget.h"

namespace eng {
class GameObject;
}

namespace game {

// Shows, on an event script's request, a master record's message text with the entries related to it, and
// lets the script wait until the player has closed it. Its widget is made from the common UI group's prefab
// when the UI scene root starts the window's start routine. The script's round: Show, wait each frame until
// IsDone, then Close and ClearDone. Main thread only.
class RecordTextWindow : public MonoSingleton<RecordTextWindow> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "RecordTextWindow";

    // Scene setting: the widget is made under it (under the window itself when unset).
    eng::Ref<eng::GameObject> parent;

    // The start routine: loading while LoadRoutine runs, then ready.
    eng::Routine InitRoutine();
    // Makes the widget from the prefab the name table names, waits for the widget's start routine and hides
    // it. A game whose name table names none logs one line; a prefab that does not load, or holds no
    // widget, is one error. Either way the window ends up without a widget.
    eng::Routine LoadRoutine();

    // Hands the widget the text of the record's message key (its first text column, variables substituted)
    // and the record's related entries, and keeps the close action; the done flag stays as it is. A record
    // id without a record is an error naming it, and the window counts as closed by the player (MarkDone),
    // so the waiting script goes on.
    void Show(std::int32_t recordId, std::function<void()> onClose);

    bool IsReady() const { return ready_; }
    bool IsLoading() const { return loading_; }
    bool GetDone() const { return done_; }
    void SetDone(bool done) { done_ = done; }
    // True while loading; false before the window is ready; once ready, true when a skip was requested,
    // else the done flag. A window that ended its loading without a widget (its error logged) answers true
    // too: no player can close a widget that is not there, and the script must not wait for ever.
    bool IsDone() const;
    void RequestSkip() { skip_ = true; }
    void ClearDone() { done_ = false; }
    // The widget closed: clears the skip request and sets done.
    void MarkDone();
    // When ready: shows or hides the widget (only when that changes it).
    void SetVisible(bool visible);
    // When ready: the widget's frame step.
    void Refresh();
    // Runs the close action when there is one, then closes the widget when there is one.
    void Close();

    IRecordTextWidget* widget() const { return widget_.get(); }
    // Takes the widget of a copy made elsewhere (tests, tools); a copy without one goes.
    void Adopt(eng::GameObject* copy) { widget_.Take(copy); }

    std::string TypeName() const override { return "RecordTextWindow"; }

private:
    ViewSlot<IRecordTextWidget> widget_;
    std::function<void()> onClose_;
    bool done_ = false;
    bool ready_ = false;
    bool loading_ = false;
    bool skip_ = false;
};

}  // namespace game
