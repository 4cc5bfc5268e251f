/*
 * Turns event-command arguments into one overlay call: a key is looked up in the message table,
 * markup is stripped, the colour is built and the overlay shows the result. Show and ShowText both
 * end in ShowJoined, which drops the request while the overlay is busy. The only state kept here
 * is the shown key; everything about the panel's progress is asked of the overlay.
 */
#include "game/ui/facades/ParameterPanelPresenter.h"

#include "engine/math/Color.h"
#include "game/core/PlainSingleton.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/managers/ParameterPanelOverlay.h"

namespace game {

ParameterPanelPresenter& ParameterPanelPresenter::Instance() {
    return PlainSingleton<ParameterPanelPresenter>();
}

std::string ParameterPanelPresenter::JoinText(std::string_view text) {
    return MarkupText::ToPlainText(text);
}

void ParameterPanelPresenter::ShowJoined(std::int32_t id, std::string_view text, float value, std::int32_t a,
                                         std::int32_t b, std::int32_t c, std::int32_t p, std::int32_t q,
                                         std::int32_t r, std::int32_t s) {
    ParameterPanelOverlay& overlay = *ParameterPanelOverlay::Instance();
    if (overlay.IsBusy())
        return;
    // The colour integers arrive in reverse order and are converted without scaling: p 10, q 20, r
    // 30, s 255 gives Color(30, 20, 10, 255).
    const eng::Color color(static_cast<float>(r), static_cast<float>(q), static_cast<float>(p),
                           static_cast<float>(s));
    // The overlay takes b before a, so a 1, b 2, c 3 is passed on as 2, 1, 3.
    overlay.Show(id, JoinText(text), value, b, a, c, color);
}

void ParameterPanelPresenter::Show(std::int32_t id, const std::string& key, float value, std::int32_t a,
                                   std::int32_t b, std::int32_t c, std::int32_t p, std::int32_t q,
                                   std::int32_t r, std::int32_t s) {
    // ShowJoined tests this again, but the test is needed here too: without it a refused show
    // would still overwrite the key of the panel that is up.
    if (ParameterPanelOverlay::Instance()->IsBusy())
        return;
    shownKey_ = key;
    ShowJoined(id, MessageTable::Instance()->Get(key), value, a, b, c, p, q, r, s);
}

void ParameterPanelPresenter::ShowText(std::int32_t id, const std::string& text, float value, std::int32_t a,
                                       std::int32_t b, std::int32_t c, std::int32_t p, std::int32_t q,
                                       std::int32_t r, std::int32_t s) {
    ShowJoined(id, text, value, a, b, c, p, q, r, s);
}

void ParameterPanelPresenter::Hide() {
    ParameterPanelOverlay::Instance()->Hide();
    shownKey_.clear();
}

bool ParameterPanelPresenter::IsBusy() const {
    return ParameterPanelOverlay::Instance()->IsBusy();
}

bool ParameterPanelPresenter::IsDone() const {
    return ParameterPanelOverlay::Instance()->IsDone();
}

void ParameterPanelPresenter::Finish() {
    ParameterPanelOverlay::Instance()->Finish();
}

void ParameterPanelPresenter::Pause() {
    ParameterPanelOverlay::Instance()->Pause();
}

void ParameterPanelPresenter::Resume() {
    ParameterPanelOverlay::Instance()->Resume();
}

}  // namespace game
