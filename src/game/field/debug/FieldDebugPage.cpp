/*
 * Reads the text fields of the debug menu's field page and hands the parsed numbers to two stored
 * functions. SetShown binds these to the object the overlay holds as its target, so a submit
 * before the first binding finds them empty and passes nothing on. The map flag lookup and the
 * scene change do not use them: one goes through master data, the other asks the overlay for its
 * hook object at the time of the call.
 */
#include "game/field/debug/FieldDebugPage.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/IDebugMenuHook.h"

namespace game {

namespace {

std::string TextOf(const eng::Ref<eng::InputField>& field) {
    return field ? field->text() : std::string();
}

IDebugMenuHook* MenuHook() {
    return DebugOverlay::HasInstance()
               ? dynamic_cast<IDebugMenuHook*>(DebugOverlay::Instance()->targetA.get())
               : nullptr;
}

}  // namespace

void FieldDebugPage::Initialize() {
    // Cleared first, so that a second call rebuilds the list instead of doubling it; without a
    // view the list stays empty.
    controls.clear();
    if (!pageView)
        return;
    const FieldDebugView& shown = *pageView;
    const auto add = [this](const eng::Ref<DebugControl>& control) {
        if (control)
            controls.push_back(control);
    };
    const auto addAll = [&add](const std::vector<eng::Ref<DebugControl>>& list) {
        for (const eng::Ref<DebugControl>& control : list)
            add(control);
    };
    // The cursor follows the order of these calls, not the order in which the view declares its
    // members, so moving a line here moves the control in the menu.
    for (const eng::Ref<DebugControl>* control :
         {&shown.controlB, &shown.controlA, &shown.controlC, &shown.controlD, &shown.controlE})
        add(*control);
    addAll(shown.listA);
    addAll(shown.listB);
    add(shown.controlF);
    addAll(shown.listC);
    add(shown.controlH);
    if (shown.mapFlagToggle)
        controls.emplace_back(shown.mapFlagToggle.get());
    add(shown.controlI);
    add(shown.controlG);
    add(shown.controlJ);
}

void FieldDebugPage::SetShown(bool shown) {
    // Hiding the page leaves the bindings alone. The MenuHook test also ensures that the overlay
    // exists for the Instance call below.
    if (!shown || MenuHook() == nullptr)
        return;
    // The field's scene may go and come back: each call finds the hook object the menu holds then.
    eng::Ref<eng::Object> target = DebugOverlay::Instance()->targetA;
    // The target is captured by value, so the function stays tied to the object held at binding
    // time. The cast is repeated on each run, and when it gives null the numbers are dropped.
    twoNumberHook = [target](std::int32_t first, std::int32_t second) {
        if (auto* live = dynamic_cast<IDebugMenuHook*>(target.get()))
            live->RunNumbers(first, second);
    };
    threeNumberHook = [target](eng::Component* logView, std::int32_t first, std::int32_t second,
                               std::int32_t third) {
        if (auto* live = dynamic_cast<IDebugMenuHook*>(target.get()))
            live->RunLogNumbers(logView, first, second, third);
    };
}

void FieldDebugPage::SubmitTwoNumbers() {
    const std::string first = pageView ? TextOf(pageView->firstNumberField) : std::string();
    const std::string second = pageView ? TextOf(pageView->secondNumberField) : std::string();
    // When both fields are empty the popup names the first. Neither this return nor the one for
    // unparsed text hides the pages, so the entry can be corrected in place.
    if (first.empty() || second.empty()) {
        ShowChoicePopup(kEmptyFieldMessage, first.empty() ? kFirstFieldCaption : kSecondFieldCaption, [] {},
                        {});
        return;
    }
    const std::optional<std::int32_t> a = ParseWhole(first);
    const std::optional<std::int32_t> b = ParseWhole(second);
    if (!a || !b) {
        eng::Debug::LogErrorFormat("FieldDebugPage: '{}' is no whole number", !a ? first : second);
        return;
    }
    if (twoNumberHook)
        twoNumberHook(*a, *b);
    DebugOverlay::HideOpenPages();
}

void FieldDebugPage::SubmitThreeNumbers() {
    if (pageView && pageView->checkToggle)
        pageView->checkToggle->set_isOn(true);
    DebugOverlay::HideOpenPages();
    std::optional<std::int32_t> numbers[3];
    const eng::Ref<eng::InputField>* fields[3] = {nullptr, nullptr, nullptr};
    if (pageView) {
        fields[0] = &pageView->entryFieldA;
        fields[1] = &pageView->entryFieldB;
        fields[2] = &pageView->entryFieldC;
    }
    // Stops at the first field that fails, so later ones are neither read nor logged. A missing
    // view or field counts as empty text. By now the pages are already hidden.
    for (int i = 0; i < 3; ++i) {
        const std::string text = fields[i] != nullptr ? TextOf(*fields[i]) : std::string();
        numbers[i] = ParseWhole(text);
        if (!numbers[i]) {
            eng::Debug::LogFormat("FieldDebugPage: the input string '{}' was not in a correct format", text);
            return;
        }
    }
    // The page's log view is the overlay's battle log, handed again in case the log was replaced.
    if (DebugOverlay::HasInstance())
        DebugOverlay::Instance()->SetPageContext();
    if (threeNumberHook)
        threeNumberHook(logView(), *numbers[0], *numbers[1], *numbers[2]);
}

void FieldDebugPage::ShowMapFlag(const std::string& text) {
    bool on = false;
    if (!text.empty()) {
        // For "12:Harbor" find gives 2 and the id text is "12"; without a colon find gives npos
        // and substr takes the whole text.
        const std::string idText = text.substr(0, text.find(':'));
        const std::optional<std::int32_t> id = ParseWhole(idText);
        if (!id) {
            eng::Debug::LogErrorFormat("FieldDebugPage: '{}' is no location id", idText);
            return;
        }
        const LocationRecord* location =
            MasterData::HasInstance() ? MasterData::Instance()->Get<LocationRecord>(*id) : nullptr;
        if (location == nullptr) {
            eng::Debug::LogErrorFormat("FieldDebugPage: no location record {}", *id);
            return;
        }
        // The id only picks the record; the flag number comes from the record's column and need
        // not equal the id.
        on = MapFlagUtil::IsFlagOn(kMapFlagKind, location->GetInt(kMapFlagColumn));
    }
    if (pageView && pageView->mapFlagToggle && pageView->mapFlagToggle->toggle)
        pageView->mapFlagToggle->SetIsOn(on);
}

void FieldDebugPage::GoToSceneState15() {
    IDebugMenuHook* hook = MenuHook();
    // This return comes before the pages are hidden, so without a hook object they stay open. A
    // null main root below skips only the state change.
    if (hook == nullptr) {
        eng::Debug::Log("FieldDebugPage: the debug state needs the field's hook object; nothing done");
        return;
    }
    if (MainSceneOwner* root = hook->GetMainRoot())
        root->ChangeMainSceneState(kDebugSceneState, nullptr);
    DebugOverlay::HideOpenPages();
}

}  // namespace game
