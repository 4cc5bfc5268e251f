#include "game/menu/options/StatusSummaryPanel.h"

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/TimeFormat.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/widgets/IconRow.h"

namespace game {

namespace {
std::string StatusSummaryPanelMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
void StatusSummaryPanelShow(eng::Text* text) {
    if (text != nullptr)
        UiExtensions::SetComponentActive(text, true);
}
}  // namespace

void StatusView::Init(std::int32_t timePlace, std::int32_t markPlace, std::int32_t moneyPlace) {
    UiExtensions::SetObjectActive(root.get(), true);
    UiExtensions::SetTextSafe(timeCaption.get(), StatusSummaryPanelMessage(timePlace));
    UiExtensions::SetTextSafe(timeMark.get(), StatusSummaryPanelMessage(markPlace));
    UiExtensions::SetTextSafe(moneyCaption.get(), StatusSummaryPanelMessage(moneyPlace));
    for (eng::Text* text : {timeCaption.get(), timeFirst.get(), timeMark.get(), timeSecond.get(),
                            moneyCaption.get(), moneyValue.get(), counterValue.get()})
        StatusSummaryPanelShow(text);
}

void StatusView::SetTime(const std::string& text) {
    const std::size_t colon = text.find(':');
    UiExtensions::SetTextSafe(timeFirst.get(), text.substr(0, colon));
    UiExtensions::SetTextSafe(timeSecond.get(), colon == std::string::npos ? "" : text.substr(colon + 1));
}

void StatusView::SetValueColor(std::int32_t entry) {
    if (entry == valueColor_)
        return;
    valueColor_ = entry;
    const eng::Color colour = UiColorTable::GetColor(entry);
    for (eng::Text* text : {timeFirst.get(), timeSecond.get(), timeMark.get()})
        UiExtensions::SetColorSafe(text, colour);
}

void StatusSummaryPanel::Init() {
    if (view)
        view->Init(kTimePlace, kMarkPlace, kMoneyPlace);
    if (ConfigManager::GetVariantId() == kIconVariant)
        CreateVariantIcons();
}

void StatusSummaryPanel::CreateVariantIcons() {
    eng::GameObject* parent = view && view->root ? view->root.get() : gameObject();
    parent->SetActive(true);
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kIconRowGroup, kIconRowKey);
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && !name.empty()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(kIconRowGroup, name)
            : nullptr;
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
    StatusView* parts = view.get();
    if (parts == nullptr)
        return;
    // A countdown is shown in place of the play time while its entry asks for the display.
    const auto& countdown = TimerManager::Instance().GetMainEntry();
    if (countdown && countdown->timer && countdown->value != 0) {
        const TimeLimit::Remaining left = countdown->timer->GetRemaining();
        parts->SetTime(TimeFormat::FormatPair(left.minutes, left.seconds));
        parts->SetValueColor(UiColorTable::kHighlight);
    } else {
        parts->SetTime(TimeFormat::SplitSeconds(UserDataManager::Instance().GetPlayTime()));
        parts->SetValueColor(UiColorTable::kNormalText);
    }
    UiExtensions::SetTextSafe(parts->moneyValue.get(),
                              std::to_string(UserDataManager::Instance().GetMoney()));
    UiExtensions::SetTextSafe(parts->counterValue.get(),
                              std::to_string(UserDataManager::Instance().GetCappedCounter()));
}

}  // namespace game
