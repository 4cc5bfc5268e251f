// The record viewer of the host's --viewer: the gated record browser over the sample's member records
// (ui/viewer/records: each names a party member, whose eight stat values the summary shows, and the script
// variable codes that unlock and hide the record and its sub-items). The sample gates on two variables, codes
// 300 and 301; over the title no script has run, so the viewer sets 300 and leaves 301 clear, and says so.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SampleRecordList.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/save/RecordBrowser.h"
#include "game/menu/save/RecordBrowserParts.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

constexpr const char* kRecordsAddress = "ui/viewer/records";
// The two codes the sample's records are gated on: the first is set for the viewer, the second left clear.
constexpr std::int32_t kSeededCode = 300;
constexpr std::int32_t kClearCode = 301;
constexpr std::int32_t kMoveSound = 2;
constexpr std::int32_t kRefuseSound = 4;
// The first of the member record's eight consecutive stat values.
constexpr int kFirstValue = 19;

// The browser with its sounds noted on the holder; the viewer's rows play through it.
class ViewerRecordBrowser : public SoundNoted<RecordBrowser> {
public:
    void Play(std::int32_t id) { PlaySe(id); }
};

// A record of the sample with the gate its row is opened by.
struct GatedRecord {
    std::shared_ptr<const BrowsableRecord> record;
    RecordAvailabilityEntry gate;
};

// What the viewer keeps between clicks: the records in row order, the browser and its summary view.
struct RecordViewerState {
    std::vector<GatedRecord> records;
    eng::Ref<ViewerRecordBrowser> browser;
    eng::Ref<RecordSummaryView> summary;
    eng::Ref<RecordIconRow> icons;
    eng::Ref<RecordIconView> iconView;
    std::int32_t refused = 0;
};

// The icon set's prefab loaded over frames, then the panel's icons built from it.
eng::Routine LoadRecordIcons(eng::Ref<RecordIconPanel> panel) {
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames("Viewer records", RecordIconPanel::kIconSetGroup,
                                       RecordIconPanel::kIconSetKey, loaded);
    if (*loaded && panel)
        panel->BuildIcons();
}

std::int32_t DrawnIcons(const RecordIconView* view) {
    std::int32_t drawn = 0;
    if (view != nullptr)
        for (const RecordIconView::Icon& icon : view->icons)
            drawn += icon.image && icon.image->sprite() != nullptr ? 1 : 0;
    return drawn;
}

void SetCode(std::int32_t code, std::int32_t value) {
    ScriptVariables::Instance().Set(static_cast<ScriptVariableKind>(code / 256), code % 256, value);
}

// The sample's records; false (and the problem written) when the list is missing or damaged. A record whose
// party member the master data lacks is left out with a log line naming it.
bool ReadSampleRecords(std::vector<GatedRecord>& records, std::string& problem) {
    eng::AssetStore& store = eng::Engine::Current().assets();
    const eng::TextAsset* asset = store.Exists(kRecordsAddress) ? store.LoadText(kRecordsAddress) : nullptr;
    if (asset == nullptr) {
        problem = fmt::format("the sample has no record list ({})", kRecordsAddress);
        return false;
    }
    std::vector<SampleRecordRow> rows;
    std::string damage;
    if (!ParseSampleRecordRows(asset->text(), rows, damage)) {
        problem = fmt::format("the record list {} does not read: {}", kRecordsAddress, damage);
        return false;
    }
    const MasterData* data = MasterData::Instance().get();
    const MessageTable* messages = MessageTable::Instance().get();
    for (const SampleRecordRow& row : rows) {
        const CharacterRecord* character = data != nullptr ? data->Get<CharacterRecord>(row.member) : nullptr;
        if (character == nullptr) {
            eng::Debug::LogWarning(
                fmt::format("Viewer records: the record list names party member {}, "
                            "which the master data lacks; its record is left out",
                            row.member));
            continue;
        }
        auto record = std::make_shared<BrowsableRecord>();
        record->id = row.member;
        record->name = messages != nullptr ? messages->Get(character->GetNameKey()) : character->GetNameKey();
        for (int i = 0; i < 8; ++i)
            record->values[i] = character->GetInt(kFirstValue + i);
        record->subItems = row.subItems;
        records.push_back({record, row.gate});
    }
    if (records.empty()) {
        problem = fmt::format("the record list {} names no record", kRecordsAddress);
        return false;
    }
    return true;
}

// A row click: an unlocked record becomes the selected one, shown in the summary and forwarded to the
// detail area (sound 2); a locked one is refused (sound 4) and nothing changes.
void ClickRecord(RecordViewerState& state, std::size_t index) {
    ViewerRecordBrowser* browser = state.browser.get();
    if (!eng::Alive(browser) || index >= state.records.size())
        return;
    const GatedRecord& row = state.records[index];
    if (!RecordAvailability::IsAvailable(row.gate)) {
        ++state.refused;
        browser->Play(kRefuseSound);
        return;
    }
    browser->Play(kMoveSound);
    if (browser->list) {
        browser->list->Select(row.record);
        browser->list->ClickRow(row.record->id, static_cast<std::int32_t>(index));
    }
    if (state.summary)
        state.summary->Show(row.record.get());
}

std::string DescribeRecords(const RecordViewerState& state, const ViewerHost& host) {
    const RecordBrowser* browser = state.browser.get();
    if (browser == nullptr)
        return "no screen";
    const BrowsableRecord* selected = browser->list ? browser->list->selected().get() : nullptr;
    std::string values = "none";
    if (selected != nullptr)
        values = fmt::format("{} {} {} {}", selected->values[2], selected->values[6], selected->values[3],
                             selected->values[7]);
    const std::size_t shown = state.icons ? state.icons->shown().size() : 0;
    const auto forwarded =
        browser->detail ? browser->detail->forwarded() : std::pair<std::int32_t, std::int32_t>{0, 0};
    return fmt::format(
        "records: {} rows, selected \"{}\" (values {}, {} of {} sub-items shown), forwarded ({}, {}), "
        "refused "
        "{}, {}, state {}, icons {} of {} drawn, back {} time(s); code {} set, {} clear",
        state.records.size(), selected != nullptr ? selected->name : std::string("none"), values, shown,
        selected != nullptr ? selected->subItems.size() : 0, forwarded.first, forwarded.second, state.refused,
        browser->isOpen() ? "open" : "closed", browser->CurrentState(), DrawnIcons(state.iconView.get()),
        state.iconView ? state.iconView->icons.size() : 0, host.backs, kSeededCode, kClearCode);
}

// The summary of the chosen record in the detail area's second part: its name, four values and icon row.
RecordSummaryView* BuildSummary(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Summary");
    auto* summary = object->AddComponent<RecordSummaryView>();
    summary->root = object;
    summary->nameText = ViewerText(object, "Name", 0.0f, 160.0f);
    summary->valueTextA = ViewerText(object, "ValueA", -150.0f, 80.0f);
    summary->valueTextB = ViewerText(object, "ValueB", 150.0f, 80.0f);
    summary->valueTextC = ViewerText(object, "ValueC", -150.0f, 20.0f);
    summary->valueTextD = ViewerText(object, "ValueD", 150.0f, 20.0f);
    summary->iconRow = UiChild(object, "Icons")->AddComponent<RecordIconRow>();
    return summary;
}

// The icon row's pictures under the summary: three icons of the set's first three icon ids.
RecordIconPanel* BuildIconPanel(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "IconPanel");
    auto* panel = object->AddComponent<RecordIconPanel>();
    eng::GameObject* viewObject = UiChild(object, "IconView");
    auto* view = viewObject->AddComponent<RecordIconView>();
    view->root = viewObject;
    view->titleText = ViewerText(viewObject, "Title", 0.0f, -60.0f);
    view->subTextA = ViewerText(viewObject, "SubA", -150.0f, -100.0f);
    view->subTextB = ViewerText(viewObject, "SubB", 150.0f, -100.0f);
    for (std::int32_t key = 0; key < 3; ++key) {
        eng::GameObject* icon = UiChild(viewObject, "Icon");
        PlaceUiObject(icon, -100.0f + 100.0f * static_cast<float>(key), -160.0f, 64.0f, 64.0f);
        auto* image = icon->AddComponent<eng::Image>();
        image->set_raycastTarget(false);
        view->icons.push_back({key, image});
    }
    panel->view = view;
    return panel;
}

}  // namespace

bool OpenRecordsViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    auto state = std::make_shared<RecordViewerState>();
    if (!ReadSampleRecords(state->records, problem))
        return false;
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "Records");
    auto* browser = screenObject->AddComponent<ViewerRecordBrowser>();
    browser->holder = holder;
    browser->captionFirst = ViewerText(screenObject, "CaptionFirst", -300.0f, 440.0f);
    browser->captionSecond = ViewerText(screenObject, "CaptionSecond", 300.0f, 440.0f);
    eng::GameObject* detailObject = UiChild(screenObject, "Detail");
    PlaceUiObject(detailObject, 380.0f, 0.0f, 660.0f, 440.0f);
    auto* detail = detailObject->AddComponent<RecordDetailArea>();
    eng::GameObject* picture = UiChild(detailObject, "Picture");
    detail->picture = picture->AddComponent<eng::Image>();
    detail->picture->set_raycastTarget(false);
    detail->secondPart = UiChild(detailObject, "Second");
    detail->cursorParent = UiChild(detailObject, "Cursors");
    browser->detail = detail;
    RecordSummaryView* summary = BuildSummary(detail->secondPart.get());
    eng::GameObject* listObject = UiChild(screenObject, "List");
    auto* list = listObject->AddComponent<RecordListPanel>();
    browser->list = list;
    browser->extra = UiChild(screenObject, "Extra");
    browser->backButton = ViewerLabeledButton(screenObject, "Back", 0.0f, -440.0f);
    state->browser = browser;
    state->summary = summary;
    state->icons = summary->iconRow;
    RecordIconPanel* iconPanel = BuildIconPanel(detail->secondPart.get());
    state->iconView = iconPanel->view;
    // One row per record at the left, from y 200 down by 80.
    for (std::size_t i = 0; i < state->records.size(); ++i) {
        eng::Button* row = ViewerButton(listObject, "Row", -520.0f, 200.0f - 80.0f * static_cast<float>(i));
        ViewerText(row->gameObject(), "Name", 0.0f, 0.0f)->set_text(state->records[i].record->name);
        row->onClick.AddListener([state, i] { ClickRecord(*state, i); });
    }
    browser->Init();
    browser->backButton->button->onClick.AddListener([holder] { ++holder->backs; });
    SetCode(kSeededCode, 1);
    SetCode(kClearCode, 0);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Viewer records: script variable code {} set to 1 for the sample's "
                                      "gates (no script runs over the title), code {} left clear",
                                      kSeededCode, kClearCode));
    host.describe = [state, holder] { return DescribeRecords(*state, *holder); };
    host.disposers.emplace_back([] {
        SetCode(kSeededCode, 0);
        SetCode(kClearCode, 0);
    });
    RecordBrowser::Request request;
    for (const GatedRecord& row : state->records)
        request.records.push_back(row.record);
    request.defaultRecord = state->records.front().record;
    browser->Open(nullptr, std::move(request));
    summary->Show(list->selected().get());
    host.StartCoroutine(LoadRecordIcons(iconPanel));
    return true;
}

}  // namespace game
