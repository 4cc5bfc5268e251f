/*
 * Turns a message's markup segments into wrapped, paged lines and plays them page by page through
 * a state machine. Build joins the segments into one marked string, and PlaceLine strips the
 * markers while noting waits and coloured spans by their position in the whole message. Open
 * starts the run, Update steps it, and the states reveal text, stop at waits, turn pages and offer
 * a press to the close callback. The window type must be set before Build, which measures and
 * pages with the current view. Waits are used up by a run, so a replay needs a new Build.
 */
#include "game/ui/message/MessageWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Utf8.h"
#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/ScaleToken.h"
#include "game/system/text/SoundTextToken.h"
#include "game/system/text/TextLineWrapper.h"
#include "game/system/text/TextSegment.h"
#include "game/ui/message/MessageWindowLayer.h"
#include "game/ui/message/MessageWindowPrefab.h"
#include "game/ui/message/MessageWindowView.h"

namespace game {

namespace {
// An empty prefix matches nothing. PlaceLine moves on by the size of the marker it matched, so
// matching an empty one would hold it on the same byte for ever.
bool StartsWith(const std::string& text, std::size_t pos, std::string_view prefix) {
    return !prefix.empty() && text.compare(pos, prefix.size(), prefix) == 0;
}

// The length of the markup tag at `pos` as the label strips it ("<...>" holding no further bracket), or 0.
std::size_t TagAt(const std::string& text, std::size_t pos) {
    // At offset 0, "<b>" gives 3, while "<a<b>" gives 0 because the next bracket opens another
    // tag; that first bracket then counts as shown text.
    if (text[pos] != '<')
        return 0;
    const std::size_t close = text.find_first_of("<>", pos + 1);
    return close != std::string::npos && text[close] == '>' ? close - pos + 1 : 0;
}

// The characters a text shows: the label's rich-text tags and line breaks are not counted.
int ShownLength(const std::string& text) {
    // The count is in bytes, so a three-byte UTF-8 character adds 3. PlaceLine and
    // MessagePositionAt count the same way, and waits and spans land correctly only while all of
    // them agree. "<b>ab</b>" gives 2.
    int shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagAt(text, i); tag != 0) {
            i += tag;
            continue;
        }
        if (text[i] != '\n')
            ++shown;
        ++i;
    }
    return shown;
}

eng::Color FromPacked(std::uint32_t packed) {
    return UiColorTable::Unpack(packed);
}

// A span colour the label's rich text can read; anything else shows in the normal text colour.
std::string SpanColour(const std::string& colour) {
    if (eng::ColorUtility::TryParseHtmlString(colour))
        return colour;
    const eng::Color32 normal(UiColorTable::GetColor(UiColorTable::kNormalText));
    return "#" + eng::ColorUtility::ToHtmlStringRGBA(normal);
}
}  // namespace

// Build writes these markers into the text, and the paging loop and PlaceLine search for the same
// fields, so they must not change while a message is being built.
MessageWindow::MessageWindow()
    : pageBreakMarker(TextLineWrapper::kPageBreakMarker),
      keyWaitMarker(TextLineWrapper::kKeyWaitMarker),
      timedWaitMarker(TextLineWrapper::kTimedWaitMarker) {}

void MessageWindow::Awake() {
    if (!RegisterInstance())
        return;
    CreateStates();
}

// --- set-up ----------------------------------------------------------------------------------------------

void MessageWindow::Initialize() {
    // Views already wired up are only initialised, and the optional ones may be missing; without a
    // standard view the whole set is built from prefabs.
    if (standardView_) {
        for (const eng::Ref<MessageWindowView>& view :
             {standardView_, typeTwoView_, typeOneView_, extraView_})
            if (view)
                view->Initialize();
    } else {
        CreateViews();
    }
    CreateStates();
    charInterval = CharIntervalForSpeed(ReadMessageSpeed());
}

// The interval is the base divided by the factor: speed 4 has factor 2 and halves the wait per
// character, speed 0 has factor 0.5 and doubles it. A missing or out-of-range speed keeps the base
// interval.
float MessageWindow::CharIntervalForSpeed(std::optional<std::int32_t> speed) {
    static constexpr std::array<float, 5> kFactors{0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    float factor = 1.0f;
    if (speed && *speed >= 0 && *speed < static_cast<std::int32_t>(kFactors.size()))
        factor = kFactors[static_cast<std::size_t>(*speed)];
    return kBaseCharInterval / factor;
}

std::optional<std::int32_t> MessageWindow::ReadMessageSpeed() {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    if (settings == nullptr)
        return std::nullopt;
    return settings->GetMessageSpeed();
}

// Goes from key to prefab name, to address, to text, and throws at the first step that finds
// nothing, naming what was looked up.
std::string MessageWindow::ReadPrefab(const std::string& group, const std::string& key) const {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    if (name.empty())
        throw eng::NullReferenceException(
            fmt::format("MessageWindow: the name table names no prefab for '{}' / '{}'", group, key));
    const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
    if (address.empty())
        throw eng::NullReferenceException(
            fmt::format("MessageWindow: the registry table has no group '{}' for prefab '{}'", group, name));
    // A prefab the loader holds (the extra view's group) is read from there; the others are read from the
    // store and used at once, since start-up sets the window up before any UI group is loaded.
    if (AssetLoader::HasInstance() && AssetLoader::Instance()->IsInitialized() &&
        AssetLoader::Instance()->IsLoaded(address)) {
        if (auto* asset = AssetLoader::Instance()->Get<eng::TextAsset>(address))
            return asset->text();
    }
    eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(address);
    if (asset == nullptr)
        throw eng::NullReferenceException(
            fmt::format("MessageWindow: prefab '{}' / '{}' ('{}') is missing from the data folder", group,
                        name, address));
    return asset->text();
}

// Without both layer parents no view is made and the current view stays as it was. The layers come
// first because the views are created on their anchors: the standard view and type two on layer A,
// type one on layer B.
void MessageWindow::CreateViews() {
    if (!layerAParent || !layerBParent)
        return;
    auto* layerA =
        MessageWindowPrefab::CreateLayer(ReadPrefab(kUiGroup, kLayerAKey), layerAParent.get(), kLayerAKey);
    layerA->SetLayoutReference(layoutReference.get());
    auto* layerB =
        MessageWindowPrefab::CreateLayer(ReadPrefab(kUiGroup, kLayerBKey), layerBParent.get(), kLayerBKey);
    layers_ = {layerA, layerB};
    standardView_ = MessageWindowPrefab::CreateView(ReadPrefab(kUiGroup, kStandardViewKey),
                                                    layerA->GetAnchor(0), kStandardViewKey);
    typeTwoView_ = MessageWindowPrefab::CreateView(ReadPrefab(kUiGroup, kTypeTwoViewKey),
                                                   layerA->GetAnchor(0), kTypeTwoViewKey);
    typeOneView_ = MessageWindowPrefab::CreateView(ReadPrefab(kUiGroup, kTypeOneViewKey),
                                                   layerB->GetAnchor(0), kTypeOneViewKey);
    for (const eng::Ref<MessageWindowView>& view : {standardView_, typeTwoView_, typeOneView_})
        view->Initialize();
    currentView_ = standardView_;
}

// Awake and Initialize both call this; the flag keeps the states from being added twice.
void MessageWindow::CreateStates() {
    if (statesCreated_)
        return;
    statesCreated_ = true;
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(kPrepareLine, [this] { EnterPrepareLine(); });
    states_.AddState(
        kReveal, [this] { EnterReveal(); }, [this] { UpdateReveal(); });
    states_.AddState(
        kPageEnd, [this] { EnterPageEnd(); }, [this] { PollInput(); }, [this] { ExitPageEnd(); });
    // The two delay states have no update step: the coroutine started on entry requests the state
    // that follows.
    states_.AddState(
        kPageEndDelay, [this] { EnterPageEndDelay(); }, nullptr, [this] { ClearActions(); });
    states_.AddState(
        kKeyWait, [this] { EnterKeyWait(); }, [this] { PollInput(); }, [this] { ClearActions(); });
    states_.AddState(
        kPause, [this] { EnterPause(); }, [this] { UpdatePause(); }, [this] { ClearActions(); });
    states_.AddState(
        kEndDelay, [this] { EnterEndDelay(); }, nullptr, [this] { ClearActions(); });
    states_.AddState(
        kWaitClose, [this] { EnterWaitClose(); }, [this] { PollInput(); }, [this] { ClearActions(); });
    // Current and requested state start out equal, since Update changes state whenever they
    // differ.
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

eng::Sprite* MessageWindow::FindFace(const std::string& name) {
    // A cached reference whose sprite is gone fails this test, and the sprite is then made again
    // under the same name.
    if (auto it = faces_.find(name); it != faces_.end() && it->second)
        return it->second.get();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The registry is asked first, so a face it does not list is a plain miss with a null result.
    if (!registry.HasStore() || !registry.Contains(kFaceGroup, name))
        return nullptr;
    const std::string address = registry.GetAddress(kFaceGroup, name);
    eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(address);
    if (asset == nullptr)
        return nullptr;
    eng::Rect rect(0.0f, 0.0f, 1.0f, 1.0f);
    try {
        rect = ReadFaceRect(asset->text(), address);
    } catch (const eng::FormatException& error) {
        // The face still shows, over the whole sheet, so the message goes on; the file is named once.
        Log::Instance().WriteWarning(LogLevel::General,
                                     std::string(error.what()) + "; the whole sheet is shown");
    }
    eng::Sprite* sprite = eng::Sprite::Create(name, rect);
    // The sprite is cached even when its rectangle fell back to the whole sheet, so while it lives
    // the file is not read again.
    faces_[name] = sprite;
    return sprite;
}

eng::Rect MessageWindow::ReadFaceRect(std::string_view text, const std::string& file) {
    // With exceptions switched off, malformed text comes back as a discarded value, so it leaves
    // through the same FormatException as the other refusals and FindFace needs to catch just one
    // type.
    const nlohmann::json sheet = nlohmann::json::parse(text, nullptr, false);
    const auto refuse = [&file](const char* why) {
        throw eng::FormatException(fmt::format("The face file '{}' does not read: {}", file, why));
    };
    if (sheet.is_discarded() || !sheet.is_object())
        refuse("it is not a JSON object");
    const auto rect = sheet.find("rect");
    if (rect == sheet.end() || !rect->is_array() || rect->size() != 4)
        refuse("it has no \"rect\" of four numbers [x, y, width, height]");
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const nlohmann::json& value = (*rect)[i];
        // The value is checked as a double before it is narrowed: 1e39 is a finite double but lies
        // above the largest float, about 3.4e38.
        if (!value.is_number() || !std::isfinite(value.get<double>()) ||
            std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
            refuse("a \"rect\" value is not a number a sprite can hold");
        values[i] = value.get<float>();
    }
    return eng::Rect(values[0], values[1], values[2], values[3]);
}

// --- the presenter's operations -------------------------------------------------------------------------

MessageWindowView* MessageWindow::GetCurrentView() const {
    return currentView_.get();
}

// Type 0 and unknown types give the standard view. Type 3 is null until the extra view has been
// loaded, and a null current view makes most operations do nothing.
MessageWindowView* MessageWindow::GetView(std::int32_t type) const {
    switch (type) {
        case 1:
            return typeOneView_.get();
        case 2:
            return typeTwoView_.get();
        case 3:
            return extraView_.get();
        default:
            return standardView_.get();
    }
}

MessageWindowLayer* MessageWindow::Layer(bool layerB) const {
    return layers_[layerB ? 1 : 0].get();
}

MessageWindowLayer* MessageWindow::GetLayer(bool layerB) const {
    return Layer(layerB);
}

void MessageWindow::CloseAllViews() {
    for (const eng::Ref<MessageWindowView>& view : {standardView_, typeTwoView_, typeOneView_, extraView_})
        if (view)
            view->Close();
}

// The new view is selected but stays closed until Open. The setters below write to the current
// view alone, so the type has to be chosen before names, colours or positions are set.
void MessageWindow::SetWindowType(std::int32_t type) {
    CloseAllViews();
    currentView_ = GetView(type);
}

// The name is kept even when there is no view to show it. An empty name hides the plate.
void MessageWindow::SetSpeakerName(const std::string& name) {
    speakerName_ = name;
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || !view->parts)
        return;
    if (view->parts->nameLabel)
        view->parts->nameLabel->set_text(name);
    if (view->parts->namePlate)
        view->parts->namePlate->SetActive(!name.empty());
}

// The value is stored as given, but the label gets it clamped to 0..8, the nine anchors of
// TextAnchor: 12 becomes 8 and -1 becomes 0.
void MessageWindow::SetTextAlignment(std::int32_t alignment) {
    textAlignment_ = alignment;
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || view->textLabel() == nullptr)
        return;
    view->textLabel()->set_alignment(static_cast<eng::TextAnchor>(std::clamp(alignment, 0, 8)));
}

void MessageWindow::SetNameColor(std::uint32_t color) {
    MessageWindowView* view = GetCurrentView();
    if (view != nullptr && view->parts && view->parts->nameLabel)
        view->parts->nameLabel->set_color(FromPacked(color));
}

void MessageWindow::SetTextColor(std::uint32_t color) {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || !view->parts)
        return;
    // The colour is kept in the parts because SetOpacity rewrites the label from it. It replaces
    // the alpha as well, so an opacity set earlier is lost and has to be set again after a colour
    // change.
    view->parts->textColor = FromPacked(color);
    if (view->parts->textLabel)
        view->parts->textLabel->set_color(view->parts->textColor);
}

void MessageWindow::SetFace(const std::string& name) {
    MessageWindowView* view = GetCurrentView();
    // An empty name selects the default face. A face that cannot be found gives a null sprite,
    // which replaces the previous one so that no earlier speaker's face stays up.
    eng::Sprite* sprite = FindFace(name.empty() ? std::string(kDefaultFace) : name);
    if (view != nullptr && view->parts && view->parts->faceImage)
        view->parts->faceImage->set_sprite(sprite);
}

void MessageWindow::SetPosition(std::int32_t type, std::int32_t code) {
    // Type and code are kept even when there is no view or layer to move.
    positionType_ = type;
    positionCode_ = code;
    MessageWindowView* view = GetCurrentView();
    const bool layerB = type == 1;
    MessageWindowLayer* layer = Layer(layerB);
    if (view == nullptr || layer == nullptr)
        return;
    int index = 0;
    // Turns the position code into an anchor of the chosen layer. Codes 4 and 5 have their own
    // anchors on layer A alone: code 5 gives anchor 3 there but anchor 0 on layer B. Unlisted
    // codes use anchor 0.
    switch (code) {
        case 2:
            index = 4;
            break;
        case 3:
            index = 2;
            break;
        case 4:
            index = layerB ? 0 : 1;
            break;
        case 5:
            index = layerB ? 0 : 3;
            break;
        default:
            index = 0;
            break;
    }
    eng::RectTransform* anchor = layer->GetAnchor(index);
    if (anchor == nullptr)
        return;
    eng::Transform* transform = view->gameObject()->transform();
    // The view keeps its local values when re-parented, so both the local and the anchored
    // position are cleared to put it exactly on the anchor.
    transform->SetParent(anchor, false);
    transform->set_localPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(transform))
        rect->set_anchoredPosition({0.0f, 0.0f});
}

void MessageWindow::SetHorizontalOffset(float x) {
    // This moves the anchor, not a view, so it shifts whatever sits on layer A's anchor 0 and
    // leaves views placed on other anchors alone.
    if (MessageWindowLayer* layer = Layer(false))
        if (eng::RectTransform* anchor = layer->GetAnchor(0))
            anchor->set_anchoredPosition({x, 0.0f});
}

void MessageWindow::SetNamePlatePosition(std::int32_t value) {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || !view->parts)
        return;
    MessageWindowParts& parts = *view->parts;
    if (!parts.namePlate || !parts.namePlateAnchorA || !parts.namePlateAnchorB)
        return;
    // Value 1 picks anchor B and any other value anchor A. As in SetPosition, the offsets are
    // cleared after the move.
    eng::Transform* anchor = value == 1 ? parts.namePlateAnchorB.get() : parts.namePlateAnchorA.get();
    eng::Transform* plate = parts.namePlate->transform();
    plate->SetParent(anchor, false);
    plate->set_localPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(plate))
        rect->set_anchoredPosition({0.0f, 0.0f});
}

void MessageWindow::SetContentAlignment(std::int32_t alignment) {
    MessageWindowView* view = GetCurrentView();
    if (view != nullptr && view->parts && view->parts->contentGroup)
        view->parts->contentGroup->set_childAlignment(
            static_cast<eng::TextAnchor>(std::clamp(alignment, 0, 8)));
}

void MessageWindow::SetOpacity(float alpha) {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || !view->parts)
        return;
    MessageWindowParts& parts = *view->parts;
    // The alpha goes into the stored frame and text colours, so a later use of them keeps it.
    // Frame C has no stored colour here: its own red, green and blue are read back and just the
    // alpha changes.
    parts.frameColor.a = alpha;
    parts.textColor.a = alpha;
    for (const eng::Ref<eng::Image>& frame : {parts.frameA, parts.frameB})
        if (frame)
            frame->set_color(parts.frameColor);
    if (parts.textLabel)
        parts.textLabel->set_color(parts.textColor);
    if (parts.frameC) {
        eng::Color own = parts.frameC->color();
        own.a = alpha;
        parts.frameC->set_color(own);
    }
}

void MessageWindow::SetPageCursorEnabled(bool enabled) {
    MessageWindowView* view = GetCurrentView();
    if (view != nullptr && view->parts && view->parts->cursorSwitch)
        view->parts->cursorSwitch->SetActive(enabled);
}

// --- building a message ----------------------------------------------------------------------------------

void MessageWindow::Build(const std::vector<MarkupSegmentPtr>& segments) {
    // The page and line counters and the lists of the previous message are cleared before anything
    // is read, because positions and page numbers below are counted from zero.
    pageFastForwarded_ = false;
    pageIndex_ = 0;
    lineIndex_ = 0;
    pageLineCount_ = 0;
    MessageWindowView* view = GetCurrentView();
    if (view != nullptr)
        view->ResetText();
    timedWaits_.clear();
    pageBreakLines_.clear();
    highlights_.clear();
    keyWaits_.clear();
    lines_.clear();
    linePages_.clear();

    // The markers in the string carry no data. Durations and span details are queued here in
    // reading order, and PlaceLine takes them back in that order, so both must walk the message
    // the same way.
    std::string raw;
    std::vector<std::string> spanTexts;
    std::vector<std::string> spanColours;
    std::vector<std::int32_t> spanSounds;
    std::vector<float> durations;
    int keySlots = 0;
    for (const MarkupSegmentPtr& segment : segments) {
        if (segment == nullptr)
            continue;
        switch (segment->Kind()) {
            case 0:
                if (const auto* text = dynamic_cast<const TextSegment*>(segment.get()))
                    raw += text->text;
                break;
            case 1:
                if (const auto* pause = dynamic_cast<const ScaleToken*>(segment.get())) {
                    raw += timedWaitMarker;
                    durations.push_back(pause->scale);
                }
                break;
            case 3:
            case 4:
                // The line feed puts the marker at the head of a new line, which the paging loop
                // below treats as the first line of a page.
                raw += "\n";
                raw += pageBreakMarker;
                break;
            case 7:
                if (const auto* span = dynamic_cast<const SoundTextToken*>(segment.get())) {
                    spanTexts.push_back(span->text);
                    spanColours.push_back(span->choice);
                    spanSounds.push_back(span->soundId);
                    // The brackets let PlaceLine find the span again after wrapping; the same
                    // texts also go to the wrapper.
                    raw += TextLineWrapper::kInsertOpen + span->text + TextLineWrapper::kInsertClose;
                }
                break;
            case 8:
                raw += keyWaitMarker;
                ++keySlots;
                break;
            default:
                break;
        }
    }

    // Without a label to measure with, the whole message becomes one unwrapped line.
    eng::Text* measure = view != nullptr && view->parts ? view->parts->measureLabel.get() : nullptr;
    if (measure != nullptr)
        lines_ =
            TextLineWrapper::WrapMessage(raw, *measure, ConfigManager::Instance().GetLanguageId(), spanTexts);
    else
        lines_ = {raw};
    // A message that ends in a page break leaves a last line holding just the marker; dropping it
    // avoids a blank page at the end.
    if (!lines_.empty() && lines_.back() == pageBreakMarker)
        lines_.pop_back();
    // An empty message still has a line to show, so it pages and closes like any other.
    if (lines_.empty())
        lines_.emplace_back();

    // A view setting below 1 counts as one line per page. AppendLine, FastForward and UpdateReveal
    // apply the same limit, and their page ends must match the pages numbered here.
    const int perPage = view != nullptr ? std::max(1, view->linesPerPage) : 1;
    int autoPages = 0;
    int onPage = 0;
    int position = 0;
    std::size_t nextDuration = 0;
    std::size_t nextSpan = 0;
    for (int j = 0; j < static_cast<int>(lines_.size()); ++j) {
        std::string& line = lines_[static_cast<std::size_t>(j)];
        if (line.find(pageBreakMarker) != std::string::npos) {
            for (std::size_t at = line.find(pageBreakMarker); at != std::string::npos;
                 at = line.find(pageBreakMarker))
                line.erase(at, pageBreakMarker.size());
            // A break is recorded by the line before it, the one after which the run has to turn
            // the page. A marker on the very first line has no such line and starts no new page.
            if (j > 0)
                pageBreakLines_.push_back(j - 1);
            // The line that carried the marker is already the first line of the new page.
            onPage = 1;
        } else if (++onPage > perPage) {
            ++autoPages;
            onPage = 1;
        }
        const int page = autoPages + static_cast<int>(pageBreakLines_.size());
        linePages_.push_back(page);
        PlaceLine(j, line, position, page, durations, nextDuration, keySlots, nextSpan, spanTexts,
                  spanColours, spanSounds);
    }
}

// Rewrites the line without markers and span brackets and records what they stood for. Positions
// run on across lines and pages: with 10 characters before the line, "ab", a key wait and "cd"
// give a wait at position 12 with line offset 2, and the next line starts at 14.
void MessageWindow::PlaceLine(int j, std::string& line, int& position, int page,
                              std::vector<float>& durations, std::size_t& nextDuration, int& keySlots,
                              std::size_t& nextSpan, const std::vector<std::string>& spanTexts,
                              const std::vector<std::string>& spanColours,
                              const std::vector<std::int32_t>& spanSounds) {
    const std::string open = TextLineWrapper::kInsertOpen;
    const std::string close = TextLineWrapper::kInsertClose;
    std::string out;
    out.reserve(line.size());
    // The bytes a marker, an insert bracket or a tag can start with: any other byte is a shown character.
    std::array<bool, 256> special{};
    for (const std::string* marker :
         std::array<const std::string*, 4>{&keyWaitMarker, &timedWaitMarker, &open, &close})
        if (!marker->empty())
            special[static_cast<unsigned char>(marker->front())] = true;
    special[static_cast<unsigned char>('<')] = true;
    int shown = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!special[static_cast<unsigned char>(line[i])]) {
            if (line[i] != '\n')
                ++shown;
            out.push_back(line[i]);
            ++i;
            continue;
        }
        if (StartsWith(line, i, keyWaitMarker)) {
            // Once the key waits Build counted are used up, a further marker is removed without
            // making the message stop.
            if (keySlots > 0) {
                keyWaits_.push_back({j, page, position + shown, shown});
                --keySlots;
            }
            i += keyWaitMarker.size();
            continue;
        }
        if (StartsWith(line, i, timedWaitMarker)) {
            // Each marker takes the next queued duration; a marker with none left is dropped.
            if (nextDuration < durations.size())
                timedWaits_.push_back({j, page, position + shown, durations[nextDuration++], shown});
            i += timedWaitMarker.size();
            continue;
        }
        if (StartsWith(line, i, open)) {
            // A span counts as one only if its whole text and both brackets stand here unbroken.
            // Otherwise just the brackets are removed and the text shows in the normal colour
            // without a sound.
            if (nextSpan < spanTexts.size()) {
                const std::string marked = open + spanTexts[nextSpan] + close;
                if (StartsWith(line, i, marked)) {
                    const int length = ShownLength(spanTexts[nextSpan]);
                    highlights_.push_back({j, page, spanTexts[nextSpan], position + shown,
                                           position + shown + length, SpanColour(spanColours[nextSpan]),
                                           spanSounds[nextSpan]});
                    out += spanTexts[nextSpan];
                    shown += length;
                    i += marked.size();
                    ++nextSpan;
                    continue;
                }
            }
            i += open.size();
            continue;
        }
        if (StartsWith(line, i, close)) {
            i += close.size();
            continue;
        }
        // Tags stay in the line but are not counted, because AppendLine strips them before the
        // text reaches the view.
        if (const std::size_t tag = TagAt(line, i)) {
            out.append(line, i, tag);
            i += tag;
            continue;
        }
        if (line[i] != '\n')
            ++shown;
        out.push_back(line[i]);
        ++i;
    }
    line = std::move(out);
    position += shown;
}

// --- running a message -----------------------------------------------------------------------------------

void MessageWindow::Open(bool autoAdvance) {
    // Actions left from an earlier run are dropped first, so an old one cannot answer the first
    // press of this message.
    ClearActions();
    pageStartOffset_ = 0;
    autoAdvance_ = autoAdvance;
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr) {
        eng::Debug::LogError(
            "MessageWindow: there is no view to open (the extra view is not loaded, or the "
            "window was never initialised)");
        return;
    }
    // Opening without a built message shows one blank line on page 0, which then ends like any
    // other.
    if (lines_.empty()) {
        lines_.emplace_back();
        linePages_ = {0};
    }
    running_ = true;
    view->Open();
    // The request comes before the change because entering the state requests the reveal; set
    // afterwards, it would overwrite that request and prepare the line again.
    Request(kPrepareLine);
    states_.ChangeState(kPrepareLine);
}

// The requested state is reset too, so that nothing asked for before the close is left waiting.
// The text is cleared, so closing leaves no label content behind.
void MessageWindow::Close() {
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
    if (MessageWindowView* view = GetCurrentView()) {
        view->Close();
        view->ResetText();
    }
}

// Ends the run but leaves the view open with its text, unlike Close.
void MessageWindow::Stop() {
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

void MessageWindow::Proceed() {
    if (proceedAction_) {
        // A copy is run because the action may clear or replace proceedAction_ while it is
        // executing.
        auto action = proceedAction_;
        action();
    }
}

void MessageWindow::WaitForDecide(std::function<void()> callback) {
    // One callback is held at a time; a new registration replaces the one before.
    waitCallback_ = std::move(callback);
    // Only a finished (or stopped) message hands the next press to the callback; an earlier registration
    // waits for the wait-to-close state, which takes it up.
    if (!running_ || IsFinished())
        proceedAction_ = [this] { RunWaitCallback(); };
}

void MessageWindow::SetCloseAction(std::function<void()> action) {
    WaitForDecide(std::move(action));
}

void MessageWindow::RunCloseAction() {
    RunWaitCallback();
}

void MessageWindow::RunWaitCallback() {
    if (!waitCallback_)
        return;
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself register the next one without that being wiped afterwards.
    std::function<void()> callback = std::move(waitCallback_);
    waitCallback_ = nullptr;
    callback();
}

bool MessageWindow::IsOpen() const {
    const MessageWindowView* view = GetCurrentView();
    return view != nullptr && running_ && view->ArePartsShown();
}

// This stays true after the last press has ended the run, because that press clears running_ and
// leaves the state as it is.
bool MessageWindow::IsFinished() const {
    const int state = CurrentState();
    return state == kEndDelay || state == kWaitClose;
}

bool MessageWindow::IsWaitingForClose() const {
    return CurrentState() == kWaitClose;
}

bool MessageWindow::IsAtPageEnd() const {
    const int state = CurrentState();
    return state == kPageEnd || state == kPageEndDelay;
}

void MessageWindow::Update() {
    // A pending close callback is polled even when no message runs, so a press after the end still
    // reaches it.
    if (waitCallback_)
        PollInput();
    if (!running_)
        return;
    // The state's own step goes first, and a change it requests is made in the same frame. If the
    // step ended the run, the request is left alone.
    states_.Update();
    if (running_ && requestedState_ != CurrentState())
        states_.ChangeState(requestedState_);
}

// waitCallback_ is kept on purpose: states clear their actions on leaving, and the registered
// callback must last until the wait-to-close state.
void MessageWindow::ClearActions() {
    proceedAction_ = nullptr;
    decideAction_ = nullptr;
}

eng::Routine MessageWindow::DelayRoutine(int whileState, int next) {
    co_yield eng::WaitForSeconds{endDelay};
    // A window closed or restarted meanwhile has moved on: the delay no longer applies.
    if (running_ && CurrentState() == whileState)
        Request(next);
}

// Takes the index of a page's last line, as Build recorded it, not the first line of the next
// page.
bool MessageWindow::IsFollowedByPageBreak(int line) const {
    return std::find(pageBreakLines_.begin(), pageBreakLines_.end(), line) != pageBreakLines_.end();
}

void MessageWindow::AppendLine(int index) {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr || index < 0 || index >= static_cast<int>(lines_.size()))
        return;
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    // The interval is copied for each line, so a changed speed takes effect from the next line
    // added.
    view->interval = charInterval;
    view->text += TextMarkup::StripTags(line);
    const bool last = index + 1 >= static_cast<int>(lines_.size());
    // pageLineCount_ does not include this line yet, hence the plus one: with three lines per page
    // and a count of 2, this is the third line and gets no line feed, which would add an empty row
    // below the page.
    const bool completesPage = (pageLineCount_ + 1) % std::max(1, view->linesPerPage) == 0;
    if (!(last || line == "\n" || IsFollowedByPageBreak(index) || completesPage))
        view->text += "\n";
}

// Leaves pageIndex_ and the built lines as they are; Build resets those. With running_ cleared,
// Update no longer steps the states.
void MessageWindow::EnterIdle() {
    waitTimer_.Reset();
    running_ = false;
    lineIndex_ = 0;
    pageLineCount_ = 0;
    pageStartOffset_ = 0;
    ClearActions();
}

void MessageWindow::EnterPrepareLine() {
    waitTimer_.Reset();
    // The line has to be in the view before it is fitted, since the fit goes by the text.
    AppendLine(lineIndex_);
    if (MessageWindowView* view = GetCurrentView())
        view->FitToText();
    ClearActions();
    Request(kReveal);
}

void MessageWindow::EnterReveal() {
    decideAction_ = nullptr;
    // The page is shown at once on entry, up to its first wait. The proceed action set here does
    // nothing further on the same pass, because FastForward returns early once its flag is set.
    proceedAction_ = [this] { FastForward(); };
    FastForward();
}

// Converts a byte offset in the page's text to a position in the whole message by skipping the
// line feeds AppendLine added. With a page start of 10 and "ab\ncd", offset 4 gives 13.
int MessageWindow::MessagePositionAt(std::size_t pos) const {
    const MessageWindowView* view = GetCurrentView();
    if (view == nullptr)
        return pageStartOffset_;
    const std::string& text = view->text;
    const std::size_t end = std::min(pos, text.size());
    return pageStartOffset_ +
           static_cast<int>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                          [](char c) { return c != '\n'; }));
}

std::optional<std::size_t> MessageWindow::TimedWaitReachedAt(std::size_t /*pos*/, int messagePosition) const {
    // The waits are in message order, so the first one on the current page decides: if it is not
    // reached, no later one is. Waits of other pages are passed over.
    for (std::size_t i = 0; i < timedWaits_.size(); ++i) {
        if (timedWaits_[i].page != pageIndex_)
            continue;
        if (messagePosition >= timedWaits_[i].position)
            return i;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::size_t> MessageWindow::KeyWaitReachedAt(std::size_t /*pos*/, int messagePosition) const {
    // Works like the timed search, on its own list.
    for (std::size_t i = 0; i < keyWaits_.size(); ++i) {
        if (keyWaits_[i].page != pageIndex_)
            continue;
        if (messagePosition >= keyWaits_[i].position)
            return i;
        return std::nullopt;
    }
    return std::nullopt;
}

// Plays the first non-zero sound among the line's spans. The flag belongs to the caller, which
// clears it when it moves to the next line, so the line's other characters do not repeat the
// sound.
void MessageWindow::PlayLineSound(int line, bool& played) {
    if (played)
        return;
    for (const MessageHighlight& highlight : highlights_) {
        if (highlight.line != line || highlight.sound == 0)
            continue;
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(highlight.sound);
        played = true;
        return;
    }
}

void MessageWindow::FastForward() {
    if (pageFastForwarded_)
        return;
    // Set before the walk, so each stretch is run through once. A page end, a key wait and a timed
    // pause clear it, which lets the next entry into the reveal state carry on from revealIndex.
    pageFastForwarded_ = true;
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr)
        return;
    bool played = false;
    std::size_t pos = static_cast<std::size_t>(view->revealIndex);
    int messagePosition = MessagePositionAt(pos);
    const int perPage = std::max(1, view->linesPerPage);
    while (true) {
        while (pos < view->text.size()) {
            PlayLineSound(lineIndex_, played);
            // The check comes before the character is passed, so the text stops just short of it.
            // UpdateReveal finds the same wait on its next step and requests the matching state.
            if (TimedWaitReachedAt(pos, messagePosition) || KeyWaitReachedAt(pos, messagePosition)) {
                view->revealIndex = static_cast<int>(pos);
                RefreshLabel();
                return;
            }
            // Stepping by whole UTF-8 characters keeps the label from ending inside one, while the
            // position grows by bytes to match Build. A three-byte character adds 3 and a line
            // feed adds nothing.
            const std::size_t next = eng::Utf8::NextOffset(view->text, pos);
            if (view->text[pos] != '\n')
                messagePosition += static_cast<int>(next - pos);
            pos = next;
        }
        view->revealIndex = static_cast<int>(view->text.size());
        const int finished = lineIndex_;
        // On the page's last line the walk stops without moving lineIndex_ on; UpdateReveal counts
        // that line and decides what follows.
        if (finished + 1 >= static_cast<int>(lines_.size()) || (pageLineCount_ + 1) % perPage == 0 ||
            IsFollowedByPageBreak(finished))
            break;
        // Both counters move before AppendLine, which uses the count to tell whether the new line
        // completes the page.
        ++lineIndex_;
        ++pageLineCount_;
        played = false;
        AppendLine(lineIndex_);
    }
    RefreshLabel();
}

void MessageWindow::UpdateReveal() {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr)
        return;
    const std::size_t pos = static_cast<std::size_t>(view->revealIndex);
    if (pos < view->text.size()) {
        const int messagePosition = MessagePositionAt(pos);
        // Timed pauses are tested before key waits, so when both stand at one position the pause
        // runs first. It is then removed, and the next reveal stops at the same place for the key.
        if (TimedWaitReachedAt(pos, messagePosition)) {
            Request(kPause);
            return;
        }
        if (KeyWaitReachedAt(pos, messagePosition)) {
            Request(kKeyWait);
            return;
        }
    }
    if (view->TickReveal())
        RefreshLabel();
    // The sizes are compared as signed numbers, so an empty text gives -1 and counts as revealed.
    // The view must also have finished opening before the line is counted.
    if (view->revealIndex >= static_cast<int>(view->text.size()) - 1 && view->viewOpen) {
        ++pageLineCount_;
        ++lineIndex_;
        if (lineIndex_ >= static_cast<int>(lines_.size())) {
            Request(kEndDelay);
        } else if (IsFollowedByPageBreak(lineIndex_ - 1) ||
                   pageLineCount_ % std::max(1, view->linesPerPage) == 0) {
            Request(kPageEndDelay);
        } else {
            // The next line is prepared at once; as in Open, the request must come before the
            // change.
            Request(kPrepareLine);
            states_.ChangeState(kPrepareLine);
        }
    }
    PollInput();
}

void MessageWindow::EnterPageEnd() {
    // From here the waits and spans looked for are those of the next page, though the old text is
    // still up. Refreshing the label in this state would drop the old page's colours.
    ++pageIndex_;
    pageLineCount_ = 0;
    pageFastForwarded_ = false;
    if (MessageWindowView* view = GetCurrentView();
        view != nullptr && view->parts && view->parts->pageCursor) {
        // The cursor shows only if the script has left its switch on and the player has to press;
        // with auto advance the page turns by itself.
        const bool switchOn = view->parts->cursorSwitch && view->parts->cursorSwitch->activeSelf();
        view->parts->pageCursor->SetActive(!autoAdvance_ && switchOn);
    }
    // lineIndex_ is already the first line of the next page, so this drops the breaks that have
    // been passed.
    std::erase_if(pageBreakLines_, [this](int line) { return line < lineIndex_; });
    proceedAction_ = [this] { Request(kPrepareLine); };
    decideAction_ = nullptr;
    if (autoAdvance_)
        Proceed();
}

void MessageWindow::ExitPageEnd() {
    if (MessageWindowView* view = GetCurrentView()) {
        // The finished page's characters are added to the offset before the text is cleared; after
        // ResetText there would be nothing to count. "Hello\nworld" adds 10, so the next page's
        // waits and spans are measured from there.
        pageStartOffset_ += static_cast<int>(
            std::count_if(view->text.begin(), view->text.end(), [](char c) { return c != '\n'; }));
        if (view->parts && view->parts->pageCursor)
            view->parts->pageCursor->SetActive(false);
        view->ResetText();
    }
    proceedAction_ = nullptr;
}

void MessageWindow::EnterPageEndDelay() {
    ClearActions();
    StartCoroutine(DelayRoutine(kPageEndDelay, kPageEnd));
}

void MessageWindow::EnterKeyWait() {
    // The wait is removed on entry. If it stayed, the reveal would stop at the same character
    // again after the press.
    auto it = std::find_if(keyWaits_.begin(), keyWaits_.end(),
                           [this](const MessageKeyWait& wait) { return wait.page == pageIndex_; });
    if (it != keyWaits_.end())
        keyWaits_.erase(it);
    pageFastForwarded_ = false;
    proceedAction_ = [this] { Request(kReveal); };
}

void MessageWindow::EnterPause() {
    // Clearing the flag lets the reveal carry on after the pause, and with no actions set a press
    // cannot cut the pause short.
    pageFastForwarded_ = false;
    ClearActions();
}

void MessageWindow::UpdatePause() {
    auto it = std::find_if(timedWaits_.begin(), timedWaits_.end(),
                           [this](const MessageTimedWait& wait) { return wait.page == pageIndex_; });
    // With no pause left on this page the reveal simply goes on.
    if (it == timedWaits_.end()) {
        Request(kReveal);
        return;
    }
    // The duration is read before the timer call, as the callback erases the entry the iterator
    // points to.
    const float duration = it->duration;
    waitTimer_.Tick(
        [this, it] {
            // Erased before the reveal is requested, otherwise the text would halt at this pause
            // again.
            timedWaits_.erase(it);
            Request(kReveal);
        },
        duration, 0.0f, 0.0f);
}

void MessageWindow::EnterEndDelay() {
    ClearActions();
    StartCoroutine(DelayRoutine(kEndDelay, kWaitClose));
}

void MessageWindow::EnterWaitClose() {
    proceedAction_ = nullptr;
    // Takes up a callback registered while the message was still running; leaving the end delay
    // has cleared any action set for it there.
    if (waitCallback_)
        proceedAction_ = [this] { RunWaitCallback(); };
    // Ends the run but keeps the state, so the window still reports that it waits for its close
    // and its text stays up until Close.
    decideAction_ = [this] {
        decideAction_ = nullptr;
        running_ = false;
    };
    if (autoAdvance_) {
        auto action = decideAction_;
        action();
    }
}

void MessageWindow::PollInput() {
    // With auto advance no input is read, so a registered callback then waits for Proceed or
    // RunCloseAction.
    if (autoAdvance_)
        return;
    // Once a frame: a pending close callback and the state's own update both ask for it.
    const std::int64_t frame = eng::Time::frameCount();
    if (frame == lastPollFrame_)
        return;
    lastPollFrame_ = frame;
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    const bool decide = input.IsInput(InputAction::Decide, 2, true);
    const bool press = decide || input.IsAnyInput();
    const int state = CurrentState();
    // A page turn needs a fresh press, so a key held through the text does not skip a page. In the
    // other states a held key is enough. The lambda refers to locals of this call, so the timer
    // must not keep it beyond Tick.
    const auto step = [&] {
        const bool go = state == kPageEnd ? press : decide || input.IsAnyHeld(InputManager::kAllDevices);
        if (go)
            Proceed();
    };
    // A press restarts the timer with a first interval of zero, so its step is due at once;
    // without one the timer runs on with its normal start interval, which gives the repeat while a
    // key is held.
    if (press) {
        inputRepeatTimer_.Reset();
        inputRepeatTimer_.Tick(step, 0.0f, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    } else {
        inputRepeatTimer_.Tick(step, RepeatTimer::kStartInterval, RepeatTimer::kShrinkStep,
                               RepeatTimer::kFloor);
    }
    // Tested after the step, because a close callback run there may have closed the window and
    // cleared this action. A copy is run since the action sets the member to null.
    if (press && decideAction_) {
        auto action = decideAction_;
        action();
    }
}

// --- the label ------------------------------------------------------------------------------------------

std::size_t MessageWindow::PageIndexOf(int position, bool start) const {
    // Converts a message position to a byte offset in the page's text, the reverse of
    // MessagePositionAt. At a line feed the two ends differ: in "ab\ncd" with a page start of 0,
    // position 2 gives 3 as a start, on the "c", and 2 as an end, before the line feed.
    const MessageWindowView* view = GetCurrentView();
    if (view == nullptr)
        return 0;
    const std::string& text = view->text;
    const int target = position - pageStartOffset_;
    std::size_t i = 0;
    int count = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            if (!start && count >= target)
                break;
            ++i;
            continue;
        }
        if (count >= target)
            break;
        ++count;
        ++i;
    }
    return i;
}

std::string MessageWindow::ApplyHighlights(std::string revealed) const {
    if (highlights_.empty())
        return revealed;
    const std::size_t revealedLength = revealed.size();
    std::size_t shift = 0;
    for (const MessageHighlight& highlight : highlights_) {
        // Spans of other pages are skipped, as their positions do not refer to this text.
        if (highlight.page != pageIndex_ || highlight.start < pageStartOffset_)
            continue;
        std::size_t start = PageIndexOf(highlight.start, true);
        // Tested before the shift, against the length without tags. A span whose first character
        // is not yet revealed gets no tags.
        if (start >= revealedLength)
            continue;
        std::size_t end = PageIndexOf(highlight.end, false);
        // Shifted by what earlier spans inserted, tag by tag: a colour text of any length keeps every later
        // span in place.
        start += shift;
        // A span that is only partly revealed is closed at the end of what is shown, so its
        // opening tag has a partner.
        end = std::min(end + shift, revealed.size());
        // A span that starts on a space is coloured from the next character; its end stays where the span
        // ends, so the colour never spills onto the character after it.
        if (start < revealed.size() && revealed[start] == ' ')
            start = eng::Utf8::NextOffset(revealed, start);
        if (start > revealed.size())
            continue;
        end = std::max(end, start);
        const std::string open = std::string(kColorTagOpen) + highlight.colour + ">";
        // The closing tag goes in first, since inserting at the start would move the end. If the
        // two tags are 17 and 8 bytes long, each later span moves by 25.
        revealed.insert(end, kColorTagClose);
        revealed.insert(start, open);
        shift += open.size() + std::strlen(kColorTagClose);
    }
    return revealed;
}

void MessageWindow::RefreshLabel() {
    MessageWindowView* view = GetCurrentView();
    if (view == nullptr)
        return;
    // revealIndex is held between 0 and the text's length before it is used as a size. The tags go
    // into a copy, so the view's plain text and the offsets into it are unaffected.
    const std::size_t shown =
        std::min(static_cast<std::size_t>(std::max(view->revealIndex, 0)), view->text.size());
    view->SetLabelText(ApplyHighlights(view->text.substr(0, shown)));
}

std::string MessageWindow::GetLabelText() const {
    const MessageWindowView* view = GetCurrentView();
    return view != nullptr && view->textLabel() != nullptr ? view->textLabel()->text() : std::string();
}

// --- the extra view and the anchors ---------------------------------------------------------------------

void MessageWindow::LoadExtraView(std::function<void()> callback) {
    // The callback is not run when the view already exists, so a caller has to check for that case
    // itself.
    if (extraView_)
        return;
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError(fmt::format("MessageWindow: no asset loader to load the extra view's group '{}'",
                                         extraViewGroup));
        return;
    }
    eng::Ref<MessageWindow> self(this);
    const std::string group = extraViewGroup;
    // The routine runs on the loader and can outlast this window, so it holds a reference it can
    // test. Its values are passed as parameters, which a coroutine copies into its frame; lambda
    // captures would be gone after the first suspension.
    AssetLoader::Instance()->StartCoroutine([](eng::Ref<MessageWindow> window, std::string name,
                                               std::function<void()> done) -> eng::Routine {
        AssetLoader& loader = *AssetLoader::Instance();
        const ObjectRegistry& registry = ObjectRegistry::Instance();
        if (!registry.HasStore() || !registry.HasGroup(name)) {
            eng::Debug::LogError(
                fmt::format("MessageWindow: the extra view's group '{}' is not in the registry table", name));
            co_return;
        }
        loader.LoadGroup(name);
        while (!loader.IsGroupLoaded(name)) {
            // A load that failed is dropped by the loader: nothing of the group is on its way any more.
            bool loading = false;
            for (const std::string& asset : registry.GetAllInGroup(name))
                loading = loading || loader.IsLoading(registry.GetAddress(name, asset));
            if (!loading) {
                eng::Debug::LogError(
                    fmt::format("MessageWindow: the extra view's group '{}' did not load", name));
                co_return;
            }
            co_yield nullptr;
        }
        // The window may have been destroyed during the wait; the routine then ends without
        // calling back.
        if (!window)
            co_return;
        // A second request made while the first was loading finds the view made: it is ready for this
        // caller too, who would otherwise never hear so.
        if (window->extraView_) {
            if (done)
                done();
            co_return;
        }
        // The view goes on layer A's anchor 3, the place SetPosition gives for code 5.
        MessageWindowLayer* layer = window->Layer(false);
        eng::RectTransform* anchor = layer != nullptr ? layer->GetAnchor(3) : nullptr;
        if (anchor == nullptr) {
            eng::Debug::LogError(
                "MessageWindow: the extra view has no layer to go on (the window has no views)");
            co_return;
        }
        MessageWindowView* view =
            MessageWindowPrefab::CreateView(window->ReadPrefab(name, kExtraViewKey), anchor, kExtraViewKey);
        view->Initialize();
        // Stored before the callback runs, so the callback can already switch to type 3.
        window->extraView_ = view;
        if (done)
            done();
    }(self, group, std::move(callback)));
}

void MessageWindow::UnloadExtraView() {
    if (!extraView_)
        return;
    // The current view is dropped before its object is destroyed. Until SetWindowType picks
    // another, the window has no view and its setters do nothing to the screen.
    if (currentView_ == extraView_)
        currentView_ = nullptr;
    eng::Object::Destroy(extraView_->gameObject());
    extraView_ = nullptr;
}

// The three anchors come from the current view, so they change with the window type, and each is
// null without a view or its parts. Callers have to handle null.
eng::Transform* MessageWindow::GetConfirmAnchor() const {
    const MessageWindowView* view = GetCurrentView();
    return view != nullptr && view->parts ? view->parts->confirmAnchor.get() : nullptr;
}

eng::Transform* MessageWindow::GetChoiceAnchor() const {
    const MessageWindowView* view = GetCurrentView();
    return view != nullptr && view->parts ? view->parts->choiceAnchor.get() : nullptr;
}

eng::Transform* MessageWindow::GetListAnchor() const {
    const MessageWindowView* view = GetCurrentView();
    return view != nullptr && view->parts ? view->parts->listAnchor.get() : nullptr;
}

}  // namespace game
