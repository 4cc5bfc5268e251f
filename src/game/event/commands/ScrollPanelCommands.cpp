/*
 * Drives a panel that is loaded, filled with pages and rolled, with separate script commands for
 * the stages. The work itself runs on in the panel's facade and coroutines, while the waiting
 * commands return 1 until their stage is over. The order needed is load, wait for the load, fill,
 * start a roll, then wait for its end, which hides the panel and switches off the screen effect
 * band that the start switched on.
 */
#include <string>
#include <vector>

#include "game/core/ScreenEffect.h"
#include "game/core/log/Log.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/ui/facades/UiPanelFacade.h"
#include "game/ui/managers/UiPanelManager.h"

namespace game {

namespace {

// The fill's completion mark.
constexpr int kFillDoneRegister = 0;
// The band of the screen effect while the panel rolls.
constexpr float kBandPosition = 0.5f;
constexpr float kBandWidth = 0.41f;
constexpr float kBandStrength = 0.04f;

std::int32_t StartScroll(float seconds) {
    UiPanelFacade::Instance().StartTransition(seconds);
    ScreenEffect::EnableBand(kBandPosition, kBandWidth, kBandStrength);
    return 0;
}

template <std::size_t N>
std::int32_t FillPages(ScriptContext& context) {
    // The command names count from 1 and the array from 0, so FillPages<1> reads entry 0.
    return EventCommands::FillScrollPanelAndWait(context, EventCommands::Data().ScrollPanelPages[N - 1]);
}

// The seconds are a template argument because the registered functions take just a context:
// StartScrollPanel09 is Start<9> and rolls for 9 seconds.
template <int Seconds>
std::int32_t Start(ScriptContext& /*context*/) {
    return StartScroll(static_cast<float>(Seconds));
}

}  // namespace

std::int32_t EventCommands::FillScrollPanelAndWait(ScriptContext& context,
                                                   const std::vector<std::string>& names) {
    if (context.IsFirstFrame()) {
        UiPanelFacade& facade = UiPanelFacade::Instance();
        // A fill the panel cannot take now (busy, or not loaded) would never call back: go on at once.
        if (!facade.CanStart())
            return 0;
        // Cleared before the coroutine starts, so the mark of a callback that comes at once is not
        // wiped out.
        context.SetInt(kFillDoneRegister, 0);
        // The callback keeps a plain pointer to the context, so the context has to outlive the
        // fill.
        ScriptContext* filling = &context;
        UiPanelManager::Instance()->StartCoroutine(facade.Play(names, [filling] {
            filling->SetInt(kFillDoneRegister, filling->GetInt(kFillDoneRegister) + 1);
        }));
        return 1;
    }
    return context.GetInt(kFillDoneRegister) != 0 ? 0 : 1;
}

std::int32_t EventCommands::ScrollPanelStep(float seconds, bool start) {
    UiPanelFacade& facade = UiPanelFacade::Instance();
    if (start) {
        StartScroll(seconds);
        return 1;
    }
    // The order of the tests matters: a busy panel keeps the script waiting, one that is neither
    // busy nor finished ends the wait untouched, and past both tests the roll has reached its end.
    if (facade.IsBusy())
        return 1;
    // No roll was started (or it was closed): nothing to wait for.
    if (!facade.IsFinished())
        return 0;
    Log::Instance().Write(LogLevel::General, "Scroll panel: the roll has reached its end; the panel hides");
    facade.Hide();
    ScreenEffect::DisableBand();
    return 0;
}

std::int32_t EventCommands::LoadScrollPanel(ScriptContext& /*context*/) {
    UiPanelManager::Instance()->StartCoroutine(UiPanelFacade::Instance().Load([] {}));
    return 0;
}

std::int32_t EventCommands::WaitScrollPanelLoaded(ScriptContext& /*context*/) {
    return UiPanelFacade::Instance().IsLoaded() ? 0 : 1;
}

std::int32_t EventCommands::WaitScrollPanelEnd(ScriptContext& /*context*/) {
    return ScrollPanelStep(0.0f, false);
}

void EventCommands::RegisterScrollPanelCommands(CommandTable& table) {
    Register(table, "LoadScrollPanel", &LoadScrollPanel);
    Register(table, "WaitScrollPanelLoaded", &WaitScrollPanelLoaded);
    Register(table, "FillScrollPanel1", &FillPages<1>);
    Register(table, "FillScrollPanel2", &FillPages<2>);
    Register(table, "FillScrollPanel3", &FillPages<3>);
    Register(table, "FillScrollPanel4", &FillPages<4>);
    Register(table, "FillScrollPanel5", &FillPages<5>);
    Register(table, "FillScrollPanel6", &FillPages<6>);
    Register(table, "FillScrollPanel7", &FillPages<7>);
    Register(table, "StartScrollPanel09", &Start<9>);
    Register(table, "StartScrollPanel46", &Start<46>);
    Register(table, "StartScrollPanel34", &Start<34>);
    Register(table, "StartScrollPanel80", &Start<80>);
    Register(table, "StartScrollPanel39", &Start<39>);
    Register(table, "StartScrollPanel65", &Start<65>);
    Register(table, "StartScrollPanel22", &Start<22>);
    Register(table, "WaitScrollPanelEnd", &WaitScrollPanelEnd);
}

}  // namespace game
