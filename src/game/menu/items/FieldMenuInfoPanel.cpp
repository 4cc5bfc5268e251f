/*
 * Fills the side panel from the user data and the main countdown, handing finished strings to the
 * view. Initialize readies the view and the icon strip, Refresh writes the location and the switch
 * icons, and TickTimer runs RefreshTime through the ticker for the time, money and counter. The
 * view and the strip are each tested before use, so a panel with one of them still works.
 */
#include "game/menu/items/FieldMenuInfoPanel.h"

#include "game/core/common/TimeFormat.h"
#include "game/menu/items/FieldMenuInfoView.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/widgets/IconRow.h"

namespace game::items {

void FieldMenuInfoPanel::Initialize() {
    if (view)
        view->Setup();
    if (flagStrip)
        flagStrip->Init();
}

void FieldMenuInfoPanel::Refresh() {
    UserDataManager& user = UserDataManager::Instance();
    if (view)
        view->SetLocation(user.BuildLocationCaption());
    // An icon whose number is not among the user's switches is left as it was.
    if (flagStrip)
        for (const auto& [number, on] : user.Switches())
            flagStrip->SetIconVisible(number, on);
}

void FieldMenuInfoPanel::TickTimer() {
    ticker_.Tick([this] { RefreshTime(); }, 0.0f, 0.0f, 0.0f);
}

std::string FieldMenuInfoPanel::TimeText() {
    const auto& countdown = TimerManager::Instance().GetMainEntry();
    // A countdown entry with value 0 or without a timer is passed over, and the play time is shown
    // instead.
    if (countdown && countdown->timer && countdown->value != 0) {
        const TimeLimit::Remaining left = countdown->timer->GetRemaining();
        return TimeFormat::FormatPair(left.minutes, left.seconds);
    }
    return TimeFormat::SplitSeconds(UserDataManager::Instance().GetPlayTime());
}

void FieldMenuInfoPanel::RefreshTime() {
    if (!view)
        return;
    const UserDataManager& user = UserDataManager::Instance();
    view->SetTime(TimeText());
    view->SetMoney(std::to_string(user.GetMoney()));
    view->SetCounter(std::to_string(user.GetCappedCounter()));
}

}  // namespace game::items
