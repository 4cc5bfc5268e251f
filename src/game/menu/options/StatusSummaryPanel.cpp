/*
 * Fills a small status display from the user data and the timer manager. Init sets up the view
 * and, in one build variant, instantiates the icon row that RefreshIcons later writes to; without
 * an icon row RefreshIcons only counts the call. Tick runs Refresh through the repeat timer, and
 * Refresh rewrites the texts from the current data, so the panel keeps no copy of the values it
 * shows.
 */
#include "game/menu/options/StatusSummaryPanel.h"

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/core/common/TimeFormat.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/PlayTimePanel.h"

namespace game {

void StatusSummaryPanel::Init() {
    if (PlayTimePanel* parts = view.get()) {
        parts->ShowDefaultCaptions();
        parts->ShowRoot();
    }
    if (ConfigManager::GetVariantId() == kIconVariant)
        CreateVariantIcons();
}

void StatusSummaryPanel::CreateVariantIcons() {
    eng::GameObject* parent = view && view->panelRoot ? view->panelRoot.get() : gameObject();
    parent->SetActive(true);
    // An empty name gives nothing to load, so the loader is not asked and the prefab stays null.
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kIconRowGroup, kIconRowKey);
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && !name.empty()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(kIconRowGroup, name)
            : nullptr;
    // Thrown before Instantiate, so a failed call makes no row and icons keeps its old value; the
    // parent has already been made active by then.
    if (prefab == nullptr)
        throw eng::NullReferenceException(std::string("StatusSummaryPanel: the icon row prefab ") +
                                          kIconRowKey + " is not loaded");
    eng::GameObject* made = eng::PrefabCatalog::Instantiate(prefab, parent->transform());
    icons = made->GetComponent<IconRow>();
    if (IconRow* row = icons.get())
        row->Init();
}

void StatusSummaryPanel::RefreshIcons() {
    ++iconRefreshes_;
    IconRow* row = icons.get();
    if (row == nullptr)
        return;
    for (const auto& [id, on] : UserDataManager::Instance().Switches())
        row->SetIconVisible(id, on);
}

void StatusSummaryPanel::Tick() {
    refreshTimer_.Tick([this] { Refresh(); }, 0.0f, 0.0f, 0.0f);
}

void StatusSummaryPanel::Refresh() {
    PlayTimePanel* parts = view.get();
    if (parts == nullptr)
        return;
    // A countdown is shown in place of the play time while its entry asks for the display.
    const auto& countdown = TimerManager::Instance().GetMainEntry();
    // A value of 0 falls back to the play time even when the entry has a timer. Both branches set
    // the colour, because otherwise the highlight would stay after the countdown ends.
    if (countdown && countdown->timer && countdown->value != 0) {
        const TimeLimit::Remaining left = countdown->timer->GetRemaining();
        parts->SetSplitText(TimeFormat::FormatPair(left.minutes, left.seconds));
        parts->SetValueColour(UiColorTable::Get(UiColorTable::kHighlight));
    } else {
        parts->SetSplitText(TimeFormat::SplitSeconds(UserDataManager::Instance().GetPlayTime()));
        parts->SetValueColour(UiColorTable::Get(UiColorTable::kNormalText));
    }
    parts->SetValueCText(std::to_string(UserDataManager::Instance().GetMoney()));
    parts->SetCounterText(std::to_string(UserDataManager::Instance().GetCappedCounter()));
}

}  // namespace game
