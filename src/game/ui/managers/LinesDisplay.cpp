/*
 * Loads a text display once and fills it with lines on request. ShowLinesRoutine starts
 * LoadRoutine if there is no display and no load is running, waits frame by frame for display_,
 * then calls Setup and Fill. The two routines share display_, loading_ and failed_, through which
 * a show learns that a load has failed.
 */
#include "game/ui/managers/LinesDisplay.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

void LinesDisplay::Reset() {
    lines_.clear();
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetComponentActive(label.get(), false);
}

void LinesDisplay::Setup(std::vector<std::string> lines, std::int32_t a, float b, std::int32_t c,
                         std::int32_t d) {
    lines_ = std::move(lines);
    a_ = a;
    b_ = b;
    c_ = c;
    d_ = d;
}

void LinesDisplay::Fill() {
    UiExtensions::SetComponentActive(label.get(), true);
    // Line breaks go between the lines, with none at the end; an empty list gives an empty text.
    UiExtensions::SetTextSafe(label.get(), fmt::format("{}", fmt::join(lines_, "\n")));
}

eng::Routine LinesDisplayHost::LoadRoutine() {
    if (display_ && PopupPrefabLoad::IsLoaded(kGroup, kPrefabName)) {
        display_->Reset();
        co_return;
    }
    loading_ = true;
    // Cleared so that an earlier failure does not count against this load.
    failed_ = false;
    auto ok = std::make_shared<bool>(false);
    co_yield PopupPrefabLoad::Await("LinesDisplayHost", kGroup, kPrefabName, ok, false);
    loading_ = false;
    if (!*ok) {
        failed_ = true;
        co_return;
    }
    if (!display_) {
        eng::GameObject* copy =
            PopupPrefabLoad::Instantiate("LinesDisplayHost", kGroup, kPrefabName, parent.get());
        display_ = copy != nullptr ? copy->GetComponent<LinesDisplay>() : nullptr;
    }
    // No yield separates storing the display from this reset, so a waiting show cannot fill the
    // label and then have it emptied.
    if (display_)
        display_->Reset();
}

void LinesDisplayHost::ShowLines(std::vector<std::string> lines, std::int32_t a, float b, std::int32_t c,
                                 std::int32_t d) {
    StartCoroutine(ShowLinesRoutine(std::move(lines), a, b, c, d));
}

eng::Routine LinesDisplayHost::ShowLinesRoutine(std::vector<std::string> lines, std::int32_t a, float b,
                                                std::int32_t c, std::int32_t d) {
    showing_ = true;
    // A show made during a load joins it through the loop below and does not start a second one.
    if (!display_ && !loading_)
        StartCoroutine(LoadRoutine());
    // A display that can never come ends the wait (its load said why).
    while (!display_) {
        if (failed_ && !loading_)
            co_return;
        co_yield nullptr;
    }
    UiExtensions::SetObjectActive(display_->gameObject(), true);
    display_->Setup(std::move(lines), a, b, c, d);
    display_->Fill();
}

}  // namespace game
