/*
 * Loads the information panel's asset groups, builds the panel from its prefab and fills it with
 * entries made from text assets. InfoPanelFacade takes the calls and passes them to InfoPanelHost,
 * which waits for the assets, creates the InfoPanel and turns each text into an InfoPageRecord for
 * it. A load has to reach its end before pages can show, because only its final callback sets
 * `armed`. Loading and entry building are coroutines that spread their work over frames.
 */
#include "game/ui/managers/InfoPanel.h"

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/DeferredRoutines.h"

namespace game {

namespace {
// HasStore is asked first, so a registry without a store answers false and Contains is not
// reached.
bool InfoGroupHolds(const std::string& group, const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    return registry.HasStore() && registry.Contains(group, name);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, because an empty pattern matches at every
    // position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

InfoPageRecord InfoPageRecord::FromText(const std::string& source) {
    InfoPageRecord record;
    std::string text = source;
    // Only trailing breaks go; those inside the text stay in the body. "# Title\r\n" becomes a
    // heading with the body "Title".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // The space belongs to the marker, so "#Title" falls through to the last branch and keeps its
    // "#" as a paragraph.
    if (text.starts_with("# ")) {
        record.kind_ = 0;
        record.text_ = text.substr(2);
    } else if (text.starts_with("- ")) {
        record.kind_ = 1;
        record.text_ = text.substr(2);
    } else {
        record.kind_ = 2;
        record.text_ = text;
    }
    return record;
}

void InfoPanel::Reset() {
    state = 0;
    mode = 0;
}

void InfoPanel::SetVisible(bool visible) {
    if (canvasGroup)
        canvasGroup->set_alpha(visible ? 1.0f : 0.0f);
}

void InfoPanel::ClearEntries() {
    for (const eng::Ref<eng::GameObject>& entry : entries_)
        if (entry)
            eng::Object::Destroy(entry.get());
    // The references are dropped along with the objects, so the next build starts from an empty
    // list.
    entries_.clear();
}

eng::GameObject* InfoPanel::CreateEntry(std::size_t kind, const InfoPageRecord& record) {
    const eng::Ref<eng::GameObject>& source =
        kind == 0 ? headingTemplate : (kind == 1 ? itemTemplate : paragraphTemplate);
    // A kind without a template yields no entry; BuildEntriesRoutine then leaves it out of
    // entries_.
    if (!source)
        return nullptr;
    eng::GameObject* entry =
        eng::Instantiate(source.get(), content ? content->transform() : transform(), false);
    // The copy is activated explicitly, so a template kept inactive still gives a visible entry.
    entry->SetActive(true);
    if (auto* label = entry->GetComponent<eng::Text>())
        UiExtensions::SetTextSafe(label, record.body());
    return entry;
}

// The records are taken by value so that the coroutine owns them while it is suspended between
// frames.
eng::Routine InfoPanel::BuildEntriesRoutine(std::vector<InfoPageRecord> records) {
    ClearEntries();
    int batch = 0;
    for (const InfoPageRecord& record : records) {
        eng::GameObject* entry = nullptr;
        switch (record.Kind()) {
            case 0:
                entry = CreateEntryKind0(record);
                break;
            case 1:
                entry = CreateEntryKind1(record);
                break;
            case 2:
                entry = CreateEntryKind2(record);
                break;
            default:
                break;
        }
        if (entry != nullptr)
            entries_.emplace_back(entry);
        // Records are counted even when they made no entry. With 12 records the routine yields
        // after the 5th and the 10th and ends after the last two.
        if (++batch == kEntriesPerFrame) {
            batch = 0;
            co_yield nullptr;
        }
    }
}

// Polls once per frame until both groups are loaded, then creates the panel, registers the
// variables and calls onLoaded. Each early exit skips onLoaded, so a caller gets no callback from
// a load that gave up.
eng::Routine InfoPanelHost::LoadRoutine(std::function<void()> onLoaded) {
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError("InfoPanelHost: the panel cannot load: no asset loader");
        co_return;
    }
    DeferredRoutines::RequestGroup(kTextGroup, false);
    DeferredRoutines::RequestGroup(group, true);
    for (;;) {
        // The loader can go away while the routine is suspended, so it is checked and fetched
        // again on each pass.
        if (!AssetLoader::HasInstance())
            co_return;
        const AssetLoader& loader = *AssetLoader::Instance();
        if (loader.IsGroupLoaded(kTextGroup) && loader.IsGroupLoaded(group))
            break;
        // An asset whose load ended without it can never come.
        for (const std::string& each : {std::string(kTextGroup), group}) {
            const ObjectRegistry& registry = ObjectRegistry::Instance();
            const RegistryGroup* names = registry.HasStore() ? registry.GetGroup(each) : nullptr;
            // Without a name list nothing can be judged as failed, so the wait goes on.
            if (names == nullptr)
                continue;
            for (const auto& [name, address] : names->entries())
                if (!loader.IsLoaded(address) && !loader.IsLoading(address)) {
                    // One asset that is neither loaded nor loading ends the whole wait, since its
                    // group could otherwise be polled forever.
                    eng::Debug::LogError(
                        fmt::format("InfoPanelHost: the asset '{}' of group '{}' did not load", name, each));
                    co_return;
                }
        }
        co_yield nullptr;
    }
    // The panel and the variables come before the callback, so onLoaded can already use both. It
    // also runs when CreatePanel found no panel.
    CreatePanel();
    RegisterTextVariables();
    if (onLoaded)
        onLoaded();
}

void InfoPanelHost::CreatePanel() {
    // An existing panel is kept, so a repeated load does not create a second one.
    if (panel_)
        return;
    const eng::GameObject* prefab =
        InfoGroupHolds(group, kPanelName) && AssetLoader::HasInstance()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, kPanelName)
            : nullptr;
    eng::GameObject* copy = prefab != nullptr
                                ? eng::Instantiate(prefab, parent ? parent->transform() : transform(), false)
                                : nullptr;
    // A copy without an InfoPanel component counts as a missing panel and ends in the same error.
    panel_ = copy != nullptr ? copy->GetComponent<InfoPanel>() : nullptr;
    if (!panel_) {
        eng::Debug::LogError(
            fmt::format("InfoPanelHost: the panel '{}' of group '{}' is not there", kPanelName, group));
        return;
    }
    // With state and mode at 0, IsBusy answers false for the new panel. It stays inactive until
    // ShowPagesRoutine activates it.
    panel_->Reset();
    panel_->gameObject()->SetActive(false);
}

std::string InfoPanelHost::ReadText(const std::string& key) const {
    // The name must be registered and its asset loaded before GetByName is called; otherwise the
    // result is the empty text, which callers cannot tell from an asset that is empty.
    if (!InfoGroupHolds(kTextGroup, key) || !AssetLoader::HasInstance() ||
        !AssetLoader::Instance()->IsLoadedByName(kTextGroup, key))
        return {};
    const eng::TextAsset* asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(kTextGroup, key);
    return asset != nullptr ? std::string(asset->text()) : std::string();
}

void InfoPanelHost::RegisterTextVariables() {
    if (!MessageTable::HasInstance())
        return;
    const std::string text = ReadText(kVariablesKey);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break. `end` is then the text's size, and `start` moves
        // one past it, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first '=' splits the line, so "a=b=c" sets "a" to "b=c" and "a=" sets it to an empty
        // value. Lines without '=' or with nothing before it are skipped, and spaces are not
        // trimmed.
        if (const std::size_t eq = line.find('='); eq != std::string::npos && eq > 0)
            MessageTable::Instance()->SetVariable(line.substr(0, eq),
                                                  ReplaceAll(line.substr(eq + 1), kLineBreakEscape, "\n"));
        start = end + 1;
    }
}

bool InfoPanelHost::IsBusy() const {
    if (!panel_)
        return false;
    return (panel_->state >= 1 && panel_->state <= 3) || (panel_->mode >= 1 && panel_->mode <= 3);
}

eng::Routine InfoPanelHost::ShowPagesRoutine(std::vector<std::string> keys) {
    if (!panel_)
        co_return;
    panel_->gameObject()->SetActive(true);
    // Alpha goes to 0 before the entries are built, so a panel with a canvas group does not show a
    // half-built page.
    panel_->SetVisible(false);
    std::vector<InfoPageRecord> records;
    // Each key gives exactly one record, whatever the number of lines in its text. A key without a
    // text still gives one, an empty paragraph.
    for (const std::string& key : keys)
        records.push_back(InfoPageRecord::FromText(ReadText(key)));
    co_yield panel_->BuildEntriesRoutine(std::move(records));
    co_yield eng::WaitForSeconds{0.5f};
}

InfoPanelFacade& InfoPanelFacade::Instance() {
    static std::unique_ptr<InfoPanelFacade> instance;
    // The reset drops the instance, and the next call makes a new one that is not armed. A
    // reference should therefore not be kept across a reset.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (instance == nullptr)
        instance = std::make_unique<InfoPanelFacade>();
    return *instance;
}

void InfoPanelFacade::ArmAndContinue(const std::function<void()>& onLoaded) {
    // Armed before the callback, so that onLoaded may itself ask for pages.
    armed = true;
    if (onLoaded)
        onLoaded();
}

eng::Routine InfoPanelFacade::Load(std::function<void()> onLoaded) {
    // Load is a plain function that returns the host's routine, so `armed` is cleared as soon as
    // it is called. If the load gives up, the callback never runs and `armed` stays false.
    armed = false;
    InfoPanelFacade* self = this;
    return InfoPanelHost::Instance()->LoadRoutine(
        [self, onLoaded = std::move(onLoaded)] { self->ArmAndContinue(onLoaded); });
}

eng::Routine InfoPanelFacade::ShowPagesRoutine(std::vector<std::string> keys, std::function<void()> onDone) {
    // A refused request ends quietly without calling onDone, so callers cannot count on that
    // callback alone.
    if (!InfoPanelHost::HasInstance() || InfoPanelHost::Instance()->IsBusy())
        co_return;
    if (!armed)
        co_return;
    co_yield InfoPanelHost::Instance()->ShowPagesRoutine(std::move(keys));
    co_yield nullptr;
    if (onDone)
        onDone();
}

}  // namespace game
