#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace eng {
class GameObject;
class Graphic;
class Text;
}  // namespace eng

namespace game {

// The bodies of the one-line operations of the menu views and controllers, written once: each view's
// operation (`SetNameText`, `ShowLabel`, `SetPartBVisible`, ...) is one of these on one of its own parts, so
// that every view treats a missing part the same way. The plain forms do nothing for a missing part; the
// nested forms raise NullReferenceException for a missing outer part, except GetNestedField, which answers
// none.
struct SharedUiBody {
    SharedUiBody() = delete;

    static void SetTextOfField(eng::Text* part, std::string_view text) {
        UiExtensions::SetTextSafe(part, text);
    }
    static void SetActiveThirdField(eng::Component* part, bool active) {
        UiExtensions::SetComponentActive(part, active);
    }
    static void ShowField(eng::Component* part) { UiExtensions::SetComponentActive(part, true); }
    static void SetObjectActiveOfField(eng::GameObject* part, bool active) {
        UiExtensions::SetObjectActive(part, active);
    }
    static void ShowObjectField(eng::GameObject* part) { UiExtensions::SetObjectActive(part, true); }
    static void SetTwoFieldsActive(eng::Component* first, eng::Component* second, bool active) {
        UiExtensions::SetComponentActive(first, active);
        UiExtensions::SetComponentActive(second, active);
    }
    // A packed colour (red in the low byte, then green, blue and alpha).
    static void SetColorOfField(eng::Graphic* part, std::uint32_t packed) {
        UiExtensions::SetColorSafe(part, UiColorTable::Unpack(packed));
    }
    static void SetGraphicColorOfField(eng::Graphic* part, std::uint32_t packed) {
        UiExtensions::SetGraphicColorSafe(part, UiColorTable::Unpack(packed));
    }
    // One part of a part shown or hidden; nothing when the outer part is missing.
    template <class Outer, class Part>
    static void SetActiveOfNestedField(Outer* outer, eng::Ref<Part> Outer::*member, bool active) {
        if (outer != nullptr)
            UiExtensions::SetComponentActive((outer->*member).get(), active);
    }
    template <class Outer, class Part>
    static Part* GetNestedField(Outer* outer, eng::Ref<Part> Outer::*member) {
        return outer != nullptr ? (outer->*member).get() : nullptr;
    }
    static void InvokeCallbackField(const std::function<void()>& callback) {
        if (callback)
            callback();
    }
    template <class Part>
    static void ClearField(eng::Ref<Part>& field) {
        field = eng::Ref<Part>();
    }
    static void SetIntField(std::int32_t& field, std::int32_t value) { field = value; }
    static constexpr std::int32_t ReturnConstant() { return 6; }
    // The enabled flag of a part's part; NullReferenceException for a missing outer part.
    template <class Outer, class Part>
    static void SetNestedEnabled(Outer* outer, eng::Ref<Part> Outer::*member, bool enabled) {
        if (outer == nullptr)
            throw eng::NullReferenceException("SharedUiBody::SetNestedEnabled was given no outer part");
        if (Part* part = (outer->*member).get())
            part->set_enabled(enabled);
    }
};

}  // namespace game
