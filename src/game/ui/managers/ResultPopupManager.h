#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

class ResultPopupViewBase;

// The result popup an event script opens and waits on: it answers with a result kind and a value through
// the handler it is opened with, and keeps the latest kind (4 before any answer). Only build variant 2 has
// the popup: in any other variant nothing loads and an open does nothing, so nothing is left waiting. Main
// thread only.
class ResultPopupManager : public MonoSingleton<ResultPopupManager> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPopupName = "result_popup";
    static constexpr std::int32_t kPopupVariant = 2;

    using ResultCallback = std::function<void(std::int32_t kind, std::int32_t value)>;

    // Scene setting: the parent of the popup.
    eng::Ref<eng::GameObject> parent;
    std::string groupName = kGroup;
    std::string popupName = kPopupName;

    // Started by the UI scene root when the UI scene starts.
    eng::Routine LoadRoutine();
    void LoadView();
    void Open(ResultCallback onResult, std::int32_t mode, std::int32_t value);
    eng::Routine OpenRoutine(ResultCallback onResult, std::int32_t mode, std::int32_t value);
    void Close();
    // The per-frame step the UI scene root runs: the requested-state rule on the view.
    void Tick();

    std::int32_t resultKind() const { return resultKind_; }
    void SetResultKind(std::int32_t kind) { resultKind_ = kind; }
    ResultPopupViewBase* view() const { return view_.get(); }
    bool HasFailed() const { return failed_; }

    std::string TypeName() const override { return "ResultPopupManager"; }

private:
    static bool HasPopup();

    eng::Ref<ResultPopupViewBase> view_;
    std::int32_t resultKind_ = 4;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace game
