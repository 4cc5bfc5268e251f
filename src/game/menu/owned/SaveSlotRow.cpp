#include "game/menu/owned/SaveSlotRow.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ScreenManager.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/storage/TextureUtil.h"

namespace game::owned {

namespace {
// The build variant that shows no leader value.
constexpr std::int32_t kNoValueVariant = 2;

std::string Message(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
void Colour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
bool IsSpecial(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}
std::string Two(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}
// The pattern's yyyy, MM, dd, HH, mm and ss; any other character stands as it is.
std::string ApplyPattern(const std::string& pattern, const eng::DateTime& time) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const auto starts = [&](const char* token) {
            return pattern.compare(i, std::strlen(token), token) == 0;
        };
        if (starts("yyyy")) {
            out += std::to_string(time.year());
            i += 4;
        } else if (starts("MM")) {
            out += Two(time.month());
            i += 2;
        } else if (starts("dd")) {
            out += Two(time.day());
            i += 2;
        } else if (starts("HH")) {
            out += Two(time.hour());
            i += 2;
        } else if (starts("mm")) {
            out += Two(time.minute());
            i += 2;
        } else if (starts("ss")) {
            out += Two(time.second());
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}
}  // namespace

void SaveSlotRow::Reset() {
    if (SaveSlotRowView* parts = view.get()) {
        parts->Reset();
        ShowMembers({});
        parts->ShowValueCaption(ConfigManager::GetVariantId() != kNoValueVariant);
    }
}

void SaveSlotRow::SetRecord(const SaveSlotRecord& record) {
    record_ = record;
    SetNameVariables(record);
    SetPlayTime(FormatPlayTime(record.GetPlayTime()));
    SetLocation(BuildLocationText(record));
    SetThumbnail(record.thumbnail);
    if (!record.party.empty())
        ShowLeader(record.party, true);
    if (SaveSlotRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->completionMark.get(), record.IsProgressFlagSet());
        if (record.IsSaveFlagSet())
            parts->SetThumbnailVisible(false);
    }
    SetDate(record.timeStamp);
}

void SaveSlotRow::SetCurrentGame(const UserDataManager& userData) {
    Members members;
    const std::size_t count = view ? view->memberDisplays.size() : 0;
    for (std::size_t slot = 0; slot < count; ++slot)
        members.push_back(userData.GetPartyCharacterAt(static_cast<std::int32_t>(slot)));
    SetPlayTime(FormatPlayTime(userData.GetPlayTime()));
    SetLocation(userData.BuildLocationCaption());
    std::string thumbnailText;
    if (ScreenManager::HasInstance())
        if (eng::Texture2D* capture = ScreenManager::Instance().CaptureScreen())
            thumbnailText = TextureUtil::ToBase64Png(capture);
    SetThumbnail(thumbnailText);
    ShowLeader(members, false);
    if (SaveSlotRowView* parts = view.get())
        UiExtensions::SetObjectActive(parts->completionMark.get(), userData.IsProgressFlagSet());
    SetDate("");
}

void SaveSlotRow::SetStatus(bool flag, std::int32_t place) {
    blank_ = flag;
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->statusLabel.get(), Message(place));
    parts->SetEmptyVisible(flag);
    parts->ShowDate(!flag);
}

void SaveSlotRow::SetEmpty(bool flag) {
    SetStatus(flag, MessageKeys::SlotEmpty);
}

void SaveSlotRow::SetDamaged(bool flag) {
    SetStatus(flag, MessageKeys::SlotDamaged);
}

void SaveSlotRow::SetDamagedSpecial(bool flag) {
    SetStatus(flag, MessageKeys::SlotDamagedSpecial);
}

void SaveSlotRow::SetDataVisible(bool flag) {
    if (view)
        view->SetDataVisible(flag);
}

void SaveSlotRow::SetCaption(const std::string& text) {
    caption_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->captionLabel.get(), text);
}

void SaveSlotRow::SetNumber(const std::string& text) {
    number_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->numberLabel.get(), text);
}

void SaveSlotRow::SetNumberVisible(bool flag) {
    if (!view)
        return;
    UiExtensions::SetComponentActive(view->numberLabel.get(), flag);
    UiExtensions::SetObjectActive(view->numberFrame.get(), flag);
}

void SaveSlotRow::SetColors(bool dim, bool selected) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (selected) {
        Colour(parts->captionLabel.get(), UiColorTable::kHighlight);
        Colour(parts->numberLabel.get(), UiColorTable::kHighlight);
        return;
    }
    const std::int32_t entry = dim ? UiColorTable::kDimmed : UiColorTable::kNormalText;
    for (eng::Text* label : {parts->captionLabel.get(), parts->numberLabel.get(), parts->statusLabel.get()})
        Colour(label, entry);
}

void SaveSlotRow::SetHighlight(bool selected, std::int32_t mode) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    std::int32_t entry = UiColorTable::kNormalText;
    if (selected) {
        // In the load list a blank row keeps its dimmed look under the cursor.
        if (mode != 0 && blank_)
            return;
        entry = UiColorTable::kHighlight;
    } else if (mode == 1) {
        entry = IsSpecial(record_.slotId) ? UiColorTable::kCaption
                : blank_                  ? UiColorTable::kDimmed
                                          : UiColorTable::kNormalText;
    }
    Colour(parts->captionLabel.get(), entry);
    Colour(parts->numberLabel.get(), entry);
}

void SaveSlotRow::SetSlotMarks(const SaveSlotRecord& record) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    const std::int32_t slot = record.slotId;
    parts->SetSpecialBadgeVisible(IsSpecial(slot));
    UiExtensions::SetObjectActive(parts->standardMark.get(), slot != SaveManager::kSpecialSlotB);
    UiExtensions::SetObjectActive(parts->secondSlotMark.get(), slot == SaveManager::kSpecialSlotB);
}

void SaveSlotRow::SetThumbnail(const std::string& base64Text) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (base64Text.empty()) {
        parts->SetThumbnailVisible(false);
        return;
    }
    // A save file can be edited: the decoder checks the picture and its size and answers null with one
    // warning for anything it does not read; such a thumbnail is simply not shown.
    eng::Texture2D* texture = TextureUtil::FromBase64Png(base64Text);
    parts->SetThumbnailTexture(texture);
    parts->SetThumbnailVisible(texture != nullptr);
}

void SaveSlotRow::SetPlayTime(const std::string& text) {
    if (view)
        view->SetPlayTime(text);
}

void SaveSlotRow::SetDate(const std::string& text) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    std::optional<eng::DateTime> time;
    if (text.empty())
        time = eng::DateTime::Now();
    else
        time = SaveTimeStamp::Parse(text);
    std::pair<std::string, std::string> pieces;
    if (time)
        pieces = FormatDate(*time);
    UiExtensions::SetTextSafe(parts->dateLabel.get(), pieces.first);
    UiExtensions::SetTextSafe(parts->timeLabel.get(), pieces.second);
}

std::pair<std::string, std::string> SaveSlotRow::FormatDate(const eng::DateTime& time) {
    std::string text = ApplyPattern(Message(MessageKeys::SlotDatePattern), time);
    // The pattern parts date and time with an ideographic space; the splitter text names the character they
    // are split at.
    const std::string splitterText = Message(MessageKeys::SlotDateSplitter);
    const char splitter = splitterText.empty() ? ' ' : splitterText.front();
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    for (std::size_t at = text.find(kIdeographicSpace); at != std::string::npos;
         at = text.find(kIdeographicSpace, at + 1))
        text.replace(at, kIdeographicSpace.size(), 1, splitter);
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c == splitter) {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return {pieces.size() > 0 ? pieces[0] : std::string(), pieces.size() > 1 ? pieces[1] : std::string()};
}

std::string SaveSlotRow::FormatPlayTime(double seconds) {
    const auto total = static_cast<std::int64_t>(std::max(0.0, std::floor(seconds)));
    return std::to_string(total / 3600) + ":" + Two(static_cast<int>(total / 60 % 60));
}

void SaveSlotRow::SetLocation(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->locationLabel.get(), text);
}

void SaveSlotRow::SetLeaderName(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->leaderNameLabel.get(), text);
}

void SaveSlotRow::SetLeaderValue(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->valueLabel.get(), text);
}

void SaveSlotRow::SetExtraText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->extraLabel.get(), text);
}

void SaveSlotRow::ShowLeader(const Members& members, bool setValueVisibility) {
    const OwnedCharacter* leader = nullptr;
    for (const auto& member : members)
        if (member != nullptr) {
            leader = member.get();
            break;
        }
    if (leader != nullptr) {
        SetLeaderValue(std::to_string(leader->GetCappedValue()));
        if (setValueVisibility && view)
            view->ShowValueCaption(ConfigManager::GetVariantId() != kNoValueVariant);
        SetLeaderName(leader->GetName());
    }
    ShowMembers(members);
}

void SaveSlotRow::ShowMembers(const Members& members) {
    if (!view)
        return;
    for (std::size_t i = 0; i < view->memberDisplays.size(); ++i) {
        eng::Text* display = view->memberDisplays[i].get();
        const bool shown = i < members.size() && members[i] != nullptr;
        UiExtensions::SetComponentActive(display, shown);
        UiExtensions::SetTextSafe(display, shown ? members[i]->GetName() : std::string());
    }
}

void SaveSlotRow::SetNameVariables(const SaveSlotRecord& record) {
    if (!MasterData::HasInstance() || !MessageTable::HasInstance() || record.party.empty())
        return;
    const auto* variables = MasterData::Instance()->GetTable<Table81Record>() != nullptr
                                ? MasterData::Instance()->GetAll<Table81Record>()
                                : nullptr;
    if (variables == nullptr)
        return;
    for (const auto& member : record.party) {
        if (member == nullptr)
            continue;
        const std::int32_t id = member->GetCharacterId();
        if (const Table81Record* row =
                variables->FindFirst([id](const Table81Record& r) { return r.GetInt01() == id; }))
            MessageTable::Instance()->SetVariable(row->GetString0(), member->GetName());
    }
}

std::string SaveSlotRow::BuildLocationText(const SaveSlotRecord& record) {
    if (!MessageTable::HasInstance())
        return {};
    std::int32_t place = MessageKeys::SlotLocationBoth;
    if (record.locationKeyA.empty())
        place = MessageKeys::SlotLocationNone;
    else if (record.locationKeyB.empty())
        place = MessageKeys::SlotLocationArea;
    MessageTable& messages = *MessageTable::Instance();
    messages.SetVariable(
        UserDataManager::kCaptionAreaVariable,
        record.locationKeyA.empty() ? std::string() : messages.Get(record.locationKeyA, true));
    messages.SetVariable(
        UserDataManager::kCaptionPlaceVariable,
        record.locationKeyB.empty() ? std::string() : messages.Get(record.locationKeyB, true));
    return messages.GetText(MessageKeys::At(place));
}

eng::GameObject* SaveSlotRow::GetCursorAnchor() const {
    return view ? view->cursorAnchor.get() : nullptr;
}

eng::GameObject* SaveSlotRow::GetActiveCursorAnchor() const {
    return view ? view->activeCursorAnchor.get() : nullptr;
}

eng::GameObject* SaveSlotRow::GetFrameObject() const {
    return view ? view->frameObject.get() : nullptr;
}

}  // namespace game::owned
