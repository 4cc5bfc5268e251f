#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/field/debug/FieldDebugView.h"
#include "game/ui/debug/DebugListPage.h"

namespace eng {
class Component;
}

namespace game {

// The debug menu's field page: two number entries whose numbers go to the menu's hook object (the field,
// while it runs), the map flag of a chosen location, and the main scene set's debug state. The hooks are
// bound each time the page becomes current and the menu has a hook object; without one they keep what they
// held, so the entries then only hide the pages. Main thread only.
class FieldDebugPage : public DebugListPage {
public:
    static constexpr const char* kTitle = "Field";
    static constexpr const char* kEmptyFieldMessage = "Enter a number first.";
    static constexpr const char* kFirstFieldCaption = "First number";
    static constexpr const char* kSecondFieldCaption = "Second number";
    static constexpr const char* kOkLabel = "OK";
    static constexpr std::int32_t kDebugSceneState = 15;
    // The map flags the page reads are of this kind.
    static constexpr std::int32_t kMapFlagKind = 0;
    // The location record's int column naming its map flag.
    static constexpr int kMapFlagColumn = 4;

    std::string GetTitle() override { return kTitle; }
    // The controls in the view's cursor order.
    void Initialize() override;
    void SetShown(bool shown) override;

    // An empty field asks for it in the popup and hands on nothing; text that is no whole number is logged
    // and hands on nothing; otherwise the numbers go to the hook. The pages hide after a hand-over.
    void SubmitTwoNumbers();
    // The check toggle on and the pages hidden first; text that is no whole number is logged (information)
    // and stops; otherwise the log view and the three numbers go to the hook.
    void SubmitThreeNumbers();
    // "id" or "id:name": the map flag of that location record; the empty text reads as off. A text whose id
    // is no whole number or names no record is logged and changes nothing.
    void ShowMapFlag(const std::string& text);
    // The main root the hook object holds changes to the debug state; the pages hide. Without a hook object
    // or a main root it is logged and only the pages hide.
    void GoToSceneState15();

    std::string TypeName() const override { return "FieldDebugPage"; }

    // Scene setting.
    eng::Ref<FieldDebugView> pageView;
    // Bound to the hook object's operations while it is there.
    std::function<void(std::int32_t, std::int32_t)> twoNumberHook;
    std::function<void(eng::Component*, std::int32_t, std::int32_t, std::int32_t)> threeNumberHook;
};

}  // namespace game
