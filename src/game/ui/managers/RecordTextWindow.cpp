/*
 * Loads the widget once, feeds it a record's text and tracks whether the waiting script may go on.
 * InitRoutine has to finish before Refresh and SetVisible have any effect. Refresh then drives the
 * widget's Tick, which calls back into MarkDone when the player closes the text, and IsDone
 * reports it to the script.
 */
#include "game/ui/managers/RecordTextWindow.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"

namespace game {

eng::Routine RecordTextWindow::InitRoutine() {
    ready_ = false;
    loading_ = true;
    co_yield LoadRoutine();
    // Reached also when LoadRoutine gave up early, so ready means that loading has ended, not that
    // a widget exists.
    ready_ = true;
    loading_ = false;
}

eng::Routine RecordTextWindow::LoadRoutine() {
    // A widget already taken through Adopt skips the prefab load but still goes through its start
    // routine and is hidden below.
    if (!widget_) {
        if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("{}: the name table names no widget for {}/{}; it shows nothing", TypeName(),
                            kPrefabGroup, kPrefabKey));
            co_return;
        }
        // The nested routine reports success through this flag; sharing it keeps it alive for both
        // routines across frames.
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
        if (!*loaded)
            co_return;
        if (!widget_.Take(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject()))) {
            eng::Debug::LogError(
                fmt::format("{}: the prefab {}/{} holds no record text widget; it shows nothing", TypeName(),
                            kPrefabGroup, kPrefabKey));
            co_return;
        }
    }
    co_yield widget_->StartRoutine();
    UiExtensions::SetComponentActive(widget_.component(), false);
}

void RecordTextWindow::Show(std::int32_t recordId, std::function<void()> onClose) {
    const GameRules::RecordTextRecord* record =
        MasterData::HasInstance() ? MasterData::Instance()->Get<GameRules::RecordTextRecord>(recordId)
                                  : nullptr;
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: no record {} to show; the window counts as closed", TypeName(), recordId));
        MarkDone();
        return;
    }
    const std::vector<GameRules::RelatedEntry> entries = GameRules::GetRelatedEntries(recordId);
    const std::string& key = record->GetString0();
    const std::string text = MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
    if (IRecordTextWidget* shown = widget())
        shown->SetContent(text, entries);
    // Stored even when there is no widget, so Close still runs the action.
    onClose_ = std::move(onClose);
}

bool RecordTextWindow::IsDone() const {
    // Tested first because ready_ is also false while InitRoutine runs; the other order would
    // answer false during loading.
    if (loading_)
        return true;
    if (!ready_)
        return false;
    if (!widget_)
        return true;
    return skip_ || done_;
}

void RecordTextWindow::MarkDone() {
    // The skip is used up with this round; left set, it would make IsDone true in the next round
    // even after ClearDone.
    skip_ = false;
    done_ = true;
}

void RecordTextWindow::SetVisible(bool visible) {
    if (ready_)
        UiExtensions::SetComponentActive(widget_.component(), visible);
}

void RecordTextWindow::Refresh() {
    if (ready_ && widget_)
        widget_->Tick();
}

void RecordTextWindow::Close() {
    // The action runs while the widget still holds its text, and it stays stored until the next
    // successful Show replaces it.
    if (onClose_)
        onClose_();
    if (IRecordTextWidget* shown = widget())
        shown->Close();
}

}  // namespace game
