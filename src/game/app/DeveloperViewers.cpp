/*
 * Opens the cloud-save screens for a developer and keeps a written trace of what they show. Start
 * asks for the prefabs, then Update polls until they and the local save slots are in, builds the
 * canvas, screen and mode controller once, and enters the mode. From the next frame on, Update
 * handles a pending re-entry first, then compares the popup caption and the open screens with the
 * last ones written and reports only changes. Describe sums up the counters and lists gathered on
 * the way.
 */
#include "game/app/DeveloperViewers.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/SampleCloudPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/save/CloudSaveModeController.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/menu/save/CloudSyncScreen.h"
#include "game/menu/save/SlotCompareScreen.h"
#include "game/menu/save/SlotEntryPanel.h"
#include "game/menu/save/SlotListWindow.h"
#include "game/menu/save/SlotPanel.h"
#include "game/menu/save/SlotSummaryList.h"
#include "game/menu/save/SlotSummaryRow.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {

// Start requests these names and PrefabsLoaded polls the same array, so a prefab added here is
// both loaded and waited for.
constexpr const char* kCloudPrefabs[] = {
    save::CloudScreenParts::kSummaryRowPrefab,   save::CloudScreenParts::kDetailRowPrefab,
    save::CloudScreenParts::kLocalWindowPrefab,  save::CloudScreenParts::kRemoteWindowPrefab,
    save::CloudScreenParts::kUploadScreenPrefab, save::CloudScreenParts::kDownloadScreenPrefab};

// "slot 3" for each record holding a save, and each unreadable one with what did not read.
std::string SavedSlots(const std::vector<SaveSlotRecord>& records) {
    std::vector<std::string> saved;
    for (const SaveSlotRecord& record : records) {
        // An invalid record with no read error counts as an empty slot and is left out. With slot
        // 3 valid, slot 5 empty and slot 7 failing to read, the result is "slot 3, slot 7
        // unreadable (...)".
        if (!record.isValid) {
            if (!record.readError.empty())
                saved.push_back(fmt::format("slot {} unreadable ({})", record.slotId, record.readError));
            continue;
        }
        saved.push_back(fmt::format("slot {}", record.slotId));
    }
    return saved.empty() ? std::string("none") : fmt::format("{}", fmt::join(saved, ", "));
}

}  // namespace

// Without an asset loader loading_ stays false, so Update never builds the screens and returns
// early each frame.
void CloudSyncViewer::Start() {
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError("CloudSyncViewer: no asset loader to load the cloud screens from");
        return;
    }
    for (const char* name : kCloudPrefabs)
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(AssetNameListTableA::kGroup, name, false);
    loading_ = true;
}

// Uses the loader's instance unchecked; Update tests HasInstance before it in the same condition,
// and that order has to stay.
bool CloudSyncViewer::PrefabsLoaded() const {
    for (const char* name : kCloudPrefabs)
        if (!AssetLoader::Instance()->IsLoadedByName(AssetNameListTableA::kGroup, name))
            return false;
    return true;
}

// Needs mode_ set, so Update calls it only once the screens are built. Clearing lastCaption_ lets
// a caption that was up at the end of the last visit be written again in this one, and keeps the
// popup closed here from being reported as closed.
void CloudSyncViewer::Enter() {
    // The mode entered again starts without the popup its last visit left up.
    if (screen_)
        screen_->ClosePopup();
    ++entered_;
    lastCaption_.clear();
    mode_->Begin();
}

void CloudSyncViewer::Update() {
    // The local side is the save manager's slots, which the title reads as it comes up.
    const bool slotsRead =
        SaveManager::Instance().GetSlots().size() >= static_cast<std::size_t>(SaveManager::kListSlots);
    if (loading_ && slotsRead && AssetLoader::HasInstance() && PrefabsLoaded()) {
        // Cleared before the building so that this block runs a single time.
        loading_ = false;
        eng::GameObject* canvas = UiChild(gameObject(), "CloudCanvas");
        canvas->AddComponent<eng::Canvas>();
        // Over the title's screens, in the layer the popups' screens share (the pointer reaches the last).
        if (PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(canvas);
        screen_ = SampleCloudPrefabs::BuildSyncScreen(UiChild(canvas, "CloudSyncScreen"));
        mode_ = UiChild(gameObject(), "CloudMode")->AddComponent<save::CloudSaveModeController>();
        mode_->screen = screen_;
        mode_->host = canvas;
        // The callback outlives this call, so it holds a Ref and tests it before writing. It only
        // sets a flag: Begin is then not run from inside the controller's own leaving, but from
        // the next Update.
        const eng::Ref<CloudSyncViewer> self = this;
        mode_->onLeave = [self] {
            if (self)
                self->reenter_ = true;
        };
        Enter();
        return;
    }
    if (!screen_)
        return;
    if (reenter_) {
        // Reset before Enter, so that a leave raised while the mode begins again sets the flag for
        // the following frame instead of being wiped.
        reenter_ = false;
        Enter();
    }
    screen_->RefreshScrollMarks();
    // The rows are copied only while the download compare screen is open, so Describe can still
    // give them after it has closed.
    if (const save::SlotCompareScreen* download =
            screen_->downloadPanel ? screen_->downloadPanel->compareScreen() : nullptr;
        download != nullptr && download->IsOpen())
        listed_ = RemoteRows();
    const ButtonPopup* popup = screen_->popup();
    // The top screen's own popup comes first, then the upload compare screen's, then the download
    // one's. The casts give both panels one pointer type, which the braced list needs.
    for (const save::SlotEntryPanel* panel :
         {static_cast<const save::SlotEntryPanel*>(screen_->uploadPanel.get()),
          static_cast<const save::SlotEntryPanel*>(screen_->downloadPanel.get())})
        if (popup == nullptr && panel != nullptr && panel->compareScreen() != nullptr &&
            panel->compareScreen()->popup() != nullptr)
            popup = panel->compareScreen()->popup();
    // A popup object that exists but is inactive counts as no popup, and Watch gets null for it.
    Watch(popup != nullptr && popup->gameObject()->activeInHierarchy() ? popup->GetCaption() : nullptr);
    WatchScreens();
}

std::string CloudSyncViewer::ScreensShown() const {
    std::vector<std::string> shown;
    const auto window = [&shown](const save::SlotPanel* panel, const char* side) {
        const save::SlotListWindow* opened = panel != nullptr ? panel->window() : nullptr;
        if (opened == nullptr || !panel->IsWindowOpen())
            return;
        // The rows shown, and of them the slots that hold a save.
        std::size_t rows = 0;
        std::vector<std::string> saved;
        const save::SlotTable* table = opened->table.get();
        // Row i of the table belongs to record i: the row tells whether the slot is shown, the
        // record whether it holds a save. A null table ends the loop at once and gives 0 slots.
        for (std::size_t i = 0; table != nullptr && i < table->records().size(); ++i) {
            const SaveSlotRow* row = table->RowAt(i);
            if (row == nullptr || !row->gameObject()->activeSelf())
                continue;
            ++rows;
            if (table->records()[i].isValid)
                saved.push_back(fmt::format("\"{}\"", row->GetTitle()));
        }
        shown.push_back(
            fmt::format("its {} slot window listing {} slots, saved {}", side, rows,
                        saved.empty() ? std::string("none") : fmt::format("{}", fmt::join(saved, ", "))));
    };
    const std::pair<const save::SlotEntryPanel*, const char*> entries[] = {
        {screen_ ? screen_->uploadPanel.get() : nullptr, "upload"},
        {screen_ ? screen_->downloadPanel.get() : nullptr, "download"}};
    for (const auto& [entry, name] : entries) {
        const save::SlotCompareScreen* compare = entry != nullptr ? entry->compareScreen() : nullptr;
        // The slot windows are looked at only beneath a compare screen that is open and visible,
        // so a closed screen's windows do not appear in the line.
        if (compare == nullptr || !compare->IsOpen() || !compare->gameObject()->activeInHierarchy())
            continue;
        shown.push_back(fmt::format("the {} screen", name));
        window(compare->localPanel.get(), "local");
        window(compare->remotePanel.get(), "remote");
    }
    return shown.empty() ? std::string("no compare screen") : fmt::format("{}", fmt::join(shown, ", "));
}

// ScreensShown never returns an empty string while lastScreens_ starts as one, so the first call
// writes a line even when it is "no compare screen". Entering the mode again does not reset
// lastScreens_, and an unchanged state is not repeated.
void CloudSyncViewer::WatchScreens() {
    const std::string shown = ScreensShown();
    if (shown == lastScreens_)
        return;
    lastScreens_ = shown;
    if (report)
        report("kestrel: cloud sync: shown: " + shown);
}

void CloudSyncViewer::Watch(const std::string* caption) {
    // Null and an empty caption are treated alike, as no popup.
    const std::string text = caption != nullptr ? *caption : std::string();
    if (text == lastCaption_)
        return;
    // Only a change from some caption to none is a close. Going straight from one caption to
    // another writes just the new one.
    const bool closed = text.empty() && !lastCaption_.empty();
    lastCaption_ = text;
    if (closed && report)
        report("kestrel: cloud sync: popup closed");
    if (text.empty())
        return;
    // A report has to stay on one line, so a caption of "Load?" and "Yes" on two lines becomes
    // "Load?/Yes".
    std::string oneLine = text;
    for (char& c : oneLine)
        if (c == '\n')
            c = '/';
    // Recorded even without a report callback, since Describe gives the count. A caption that
    // closes and comes up again counts twice.
    shown_.push_back(oneLine);
    if (report)
        report(fmt::format("kestrel: cloud sync: popup \"{}\"", oneLine));
}

std::string CloudSyncViewer::RemoteRows() const {
    // The remote side as the download compare screen lists it: each shown row's caption, number, leader,
    // level and play time.
    std::vector<std::string> rows;
    const save::SlotCompareScreen* download =
        screen_ && screen_->downloadPanel ? screen_->downloadPanel->compareScreen() : nullptr;
    const save::SlotSummaryList* list =
        download != nullptr && download->remotePanel ? download->remotePanel->list.get() : nullptr;
    for (std::size_t i = 0; list != nullptr && i < save::CloudScreenParts::kRowCount; ++i) {
        const save::SlotSummaryRow* row = list->RowAt(i);
        const save::SlotSummaryRowView* view = row != nullptr ? row->view.get() : nullptr;
        if (view == nullptr || !row->gameObject()->activeInHierarchy())
            continue;
        // A text that is missing or hidden gives an empty string, so the row keeps its shape.
        // Texts "File", "3", "Brann", "12", "1" and "05" give "File 3" in quotes, then Brann level
        // 12 1:05.
        const auto shown = [](const eng::Ref<eng::Text>& text) {
            return text && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
        };
        rows.push_back(fmt::format("\"{} {}\" {} level {} {}:{}", shown(view->caption), shown(view->number),
                                   shown(view->leaderName), shown(view->levelValue), shown(view->hours),
                                   shown(view->minutes)));
    }
    return rows.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(rows, ", "));
}

std::string CloudSyncViewer::Describe() const {
    // The local saves are read at the time of the call, while the remote rows are those last seen
    // on screen.
    return fmt::format(
        "entered {} time(s); local saves {}; the download screen listed {}; {} popup caption(s)", entered_,
        SavedSlots(SaveManager::Instance().GetSlots()), listed_.empty() ? std::string("nothing") : listed_,
        shown_.size());
}

}  // namespace game
