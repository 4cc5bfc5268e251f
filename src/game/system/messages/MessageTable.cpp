/*
 * Loads one language's message and speaker files into ordered in-memory tables and answers lookups
 * from them, filling in variables on the way out. Reset chooses the language, and LoadRoutine
 * requests the files, waits for them and has LoadFiles merge them with master data before the
 * assets are let go. File names are rebuilt from language_ at each step, so the language must stay
 * the same from request to release. Lookups go through the tables alone, and SubstituteVariables
 * expands references at that moment, so a changed variable shows in the next lookup. Awake
 * connects these lookups to the input, battle and language services.
 */
#include "game/system/messages/MessageTable.h"

#include <filesystem>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/PlainTextHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TextEntryRecord.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/messages/KeyValueText.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {

// The alias table: string column 0 the alias key, string column 1 the message key.
using AliasRecord = Table72Record;

constexpr const char* kMissingKeyText = "MessageTable: no text for the key ";
constexpr const char* kDuplicateKeyText =
    "MessageTable: a later file defines the key again, kept the first: ";

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One pass over the text: `literal` gets each run of plain text, `reference` each "{name}" (name: one or
// more ASCII letters, digits and underscores) with the name and the whole reference. A brace that opens no
// such reference is plain text. The name characters scanned after a brace that opens none cannot start a
// reference themselves, so the scan goes on after them and never looks at a character twice; a message
// line of any length and any number of braces costs one pass and no stack.
template <class Literal, class Reference>
void ScanReferences(std::string_view text, Literal&& literal, Reference&& reference) {
    // Start of the plain text not yet handed out; it moves only past a complete reference. For
    // "a{x}b" the calls are literal "a", reference "x" with "{x}", literal "b".
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '{') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && IsNameCharacter(text[end]))
            ++end;
        // At least one name character and a closing brace are needed. In "{{x}" the first brace
        // fails at once and the scan resumes at the second, so "{" goes out as plain text,
        // followed by the reference to x.
        if (end > at + 1 && end < text.size() && text[end] == '}') {
            literal(text.substr(plainFrom, at - plainFrom));
            reference(text.substr(at + 1, end - at - 1), text.substr(at, end + 1 - at));
            at = end + 1;
            plainFrom = at;
        } else {
            at = end;
        }
    }
    // Runs even when nothing is left, so the literal callback must accept an empty piece.
    literal(text.substr(plainFrom));
}

// The two characters backslash and n in a message text stand for a line break.
std::string WithLineBreaks(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\r\n");
        // The replacement is as long as the two characters it replaces, so stepping by 2 lands
        // just behind the inserted CR LF.
        at += 2;
    }
    return text;
}

// The empty values matter: a name that is present with an empty value makes its reference
// disappear from a text, while a name that is absent leaves "{name}" standing as written.
const OrderedStringMap& BuiltInDefaults() {
    static const OrderedStringMap defaults = [] {
        OrderedStringMap values;
        values.Set(MessageTable::kVariableName, "");
        values.Set(MessageTable::kVariableItem, "");
        values.Set(MessageTable::kVariableTarget, "");
        values.Set(MessageTable::kVariableNumber, "");
        return values;
    }();
    return defaults;
}

}  // namespace

MessageTable::MessageTable() = default;

void MessageTable::Awake() {
    // When registration is refused, the hooks below keep whatever sources they already have.
    if (!RegisterInstance())
        return;
    // Once the tables are gone the labels fall back to the input services' default, the key itself.
    InputServiceHooks::Current().messageText = [self = eng::Ref<MessageTable>(this)](const std::string& key) {
        return self ? self->Get(key) : key;
    };
    // The battle menu's message line shows a key's text without markup unless the variant says otherwise.
    if (auto* plainText = ServiceHub::Instance().Hook<PlainTextHook>())
        plainText->SetDefaultTextSource([self = eng::Ref<MessageTable>(this)](const std::string& key) {
            return self ? TextMarkup::StripTags(self->Get(key)) : key;
        });
    // Unlike the two sources above, this one answers the empty text rather than the key once the
    // table is gone.
    LanguageCodes::SetTextSource([self = eng::Ref<MessageTable>(this)](const std::string& key) {
        return self ? self->Get(key) : std::string();
    });
}

// --- lookups ------------------------------------------------------------------------------------------

void MessageTable::WarnMissing(const std::string& key) const {
    Log::Instance().WriteWarning(LogLevel::Text, kMissingKeyText + key);
}

// A key stored with an empty text counts as found, so it gives no warning. With substitute off the
// stored text comes back with its references, such as "{item}", still in it.
std::string MessageTable::Get(const std::string& key, bool substitute) const {
    if (key.empty())
        return {};
    const std::string* text = messages_.Find(key);
    if (text == nullptr) {
        WarnMissing(key);
        return {};
    }
    return substitute ? Substitute(*text) : *text;
}

// An unknown alias is silent, but a known alias whose message is missing goes through Get and
// warns with the message key, not the alias key.
std::string MessageTable::GetText(const std::string& aliasKey) const {
    const std::string* key = aliases_.Find(aliasKey);
    return key == nullptr ? std::string() : Get(*key, true);
}

std::string MessageTable::GetAlias(const std::string& aliasKey) const {
    const std::string* key = aliases_.Find(aliasKey);
    return key == nullptr ? std::string() : *key;
}

// There is no shortcut for an empty key as in Get: it is looked up like any other and warns when
// not found.
std::string MessageTable::GetSpeakerName(const std::string& key) const {
    const std::string* name = speakerNames_.Find(key);
    if (name == nullptr) {
        WarnMissing(key);
        return {};
    }
    return Substitute(*name);
}

std::optional<std::string> MessageTable::FindSpeakerMessageKey(const std::string& key) const {
    return FindMessageKeyOfSpeaker(GetSpeakerName(key));
}

std::optional<std::string> MessageTable::FindMessageKeyOfSpeaker(const std::string& speaker) const {
    // A linear scan of the message table, so its cost grows with the number of messages. The
    // marker may stand anywhere in the key, and the comparison uses the stored text, before
    // substitution.
    for (const auto& [messageKey, text] : messages_)
        if (messageKey.find(kSpeakerMarker) != std::string::npos && text == speaker)
            return messageKey;
    return std::nullopt;
}

bool MessageTable::HasMessage(const std::string& key) const {
    const std::string* text = messages_.Find(key);
    return text != nullptr && !text->empty();
}

std::vector<std::string> MessageTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, message] : messages_)
        keys.push_back(key);
    return keys;
}

std::vector<std::string> MessageTable::FindKeysContaining(const std::string& text) const {
    std::vector<std::string> keys;
    for (const auto& [key, message] : messages_)
        if (key.find(text) != std::string::npos && !message.empty())
            keys.push_back(key);
    return keys;
}

// --- changes ------------------------------------------------------------------------------------------

void MessageTable::AddIfAbsent(const std::string& key, const std::string& text) {
    messages_.TryAdd(key, text);
}

// The name is not checked against the built-in ones, so callers can add variables of their own.
// Tags are stripped once here, not at each substitution.
void MessageTable::SetVariable(const std::string& name, const std::string& text) {
    variables_.Set(name, TextMarkup::StripTags(text));
}

void MessageTable::ClearVariable(const std::string& name) {
    // Without this check Set would create the variable, and references to that name would then
    // vanish from texts instead of staying as written.
    if (variables_.Contains(name))
        variables_.Set(name, std::string());
}

void MessageTable::ResetVariables() {
    for (const auto& [name, value] : BuiltInDefaults())
        SetVariable(name, value);
}

// Works in two passes: the first collects which variables the text names, the second builds the
// result. With name = "Ann {item}" and item = "key", the text "{name}: {item}" becomes "Ann key:
// key", while "{name}" alone becomes "Ann {item}", because that text does not reference item
// itself.
std::string MessageTable::SubstituteVariables(const std::string& text, const OrderedStringMap& variables) {
    const auto find = [&variables](std::string_view name) { return variables.Find(std::string(name)); };
    // The variables the text itself references: a reference to one of them inside a value is filled in too.
    std::unordered_set<std::string_view> referenced;
    // The collected names are views into text, which outlives the set. Only names with a variable
    // are collected, so a later lookup of a collected name succeeds.
    ScanReferences(
        text, [](std::string_view) {},
        [&](std::string_view name, std::string_view) {
            if (find(name) != nullptr)
                referenced.insert(name);
        });

    std::string result;
    result.reserve(text.size());
    const auto keep = [&result](std::string_view piece) { result.append(piece); };
    ScanReferences(text, keep, [&](std::string_view name, std::string_view whole) {
        const std::string* value = find(name);
        if (value == nullptr) {
            result.append(whole);
            return;
        }
        // One level only, and never the value's own name: what a value's reference brings in is not read
        // again, so values that name each other or themselves cannot make the text grow without end.
        ScanReferences(*value, keep, [&](std::string_view inner, std::string_view innerWhole) {
            // With name = "{name}!" the text "{name}" gives "{name}!": the value's reference to
            // itself is copied as written.
            const bool filled = inner != name && referenced.contains(inner);
            const std::string* innerValue = filled ? find(inner) : nullptr;
            result.append(innerValue != nullptr ? std::string_view(*innerValue) : innerWhole);
        });
    });
    return result;
}

// --- loading ------------------------------------------------------------------------------------------

void MessageTable::Reset() {
    // The aliases are not cleared here because BuildAliases does that on each load. Without
    // clearing the messages, a reload in another language would keep the old texts, since
    // LoadFiles never replaces a key that exists.
    messages_.Clear();
    speakerNames_.Clear();
    variables_.Clear();
    // The one place that takes the configured language, so a changed setting has no effect on this
    // table until the next Reset. Calling it while LoadRoutine waits would change the file names
    // being waited for.
    language_ = ConfigManager::Instance().GetLanguageId();
    loadState_ = kNotLoaded;
    loadError_.clear();
}

void MessageTable::AddFileSet(FileSets& sets, const std::string& group, const std::string& role,
                              const std::string& baseName) {
    // Groups keep the order in which they were first added, and a role given twice within a group
    // takes the later base name.
    for (auto& [existing, files] : sets)
        if (existing == group) {
            files.Set(role, baseName);
            return;
        }
    OrderedStringMap files;
    files.Set(role, baseName);
    sets.emplace_back(group, std::move(files));
}

// The order decides precedence: a key in both the system and the story file keeps the system text.
// The speaker file reuses the role "story", which works because it goes into a separate set.
void MessageTable::RegisterFiles() {
    messageFileSets_.clear();
    speakerFileSets_.clear();
    AddFileSet(messageFileSets_, kGroup, "system", "system_");
    AddFileSet(messageFileSets_, kGroup, "story", "story_");
    AddFileSet(messageFileSets_, kGroup, "battle", "battle_");
    AddFileSet(speakerFileSets_, kGroup, "story", "speaker_");
}

std::string MessageTable::GetLanguageSuffix() const {
    return GameLanguage::Suffix(language_);
}

// Empty until RegisterFiles has run, since the names come from the registered sets.
std::vector<std::string> MessageTable::FileNames() const {
    std::vector<std::string> names;
    const std::string suffix = GetLanguageSuffix();
    for (const FileSets* sets : {&messageFileSets_, &speakerFileSets_})
        for (const auto& [group, files] : *sets)
            for (const auto& [role, baseName] : files)
                names.push_back(baseName + suffix);
    return names;
}

// ReadFile asks this before reading, because reading a name that a known group does not hold
// throws.
bool MessageTable::IsKnownFile(const std::string& group, const std::string& name) const {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // A group the registry lacks resolves to the empty address, which the loader treats like any other.
    return !registry.HasGroup(group) || registry.Contains(group, name);
}

// Results of the individual requests are not looked at here; LoadRoutine learns the outcome
// through AreFilesLoaded and UnavailableFiles.
void MessageTable::RequestFiles() {
    AssetLoader& loader = *AssetLoader::Instance();
    const std::string suffix = GetLanguageSuffix();
    for (const FileSets* sets : {&messageFileSets_, &speakerFileSets_})
        for (const auto& [group, files] : *sets)
            for (const auto& [role, baseName] : files)
                loader.TryLoadByName<eng::TextAsset>(group, baseName + suffix, false);
}

// A file unknown to the registry counts as not loaded, so waiting on this answer alone could go on
// forever. With no registered files the answer is true.
bool MessageTable::AreFilesLoaded() const {
    const AssetLoader& loader = *AssetLoader::Instance();
    const std::string suffix = GetLanguageSuffix();
    bool all = true;
    for (const FileSets* sets : {&messageFileSets_, &speakerFileSets_})
        for (const auto& [group, files] : *sets)
            for (const auto& [role, baseName] : files) {
                const std::string name = baseName + suffix;
                if (!IsKnownFile(group, name) || !loader.IsLoadedByName(group, name))
                    all = false;
            }
    return all;
}

std::vector<std::string> MessageTable::UnavailableFiles() const {
    const AssetLoader& loader = *AssetLoader::Instance();
    const std::string suffix = GetLanguageSuffix();
    std::vector<std::string> missing;
    for (const FileSets* sets : {&messageFileSets_, &speakerFileSets_})
        for (const auto& [group, files] : *sets)
            for (const auto& [role, baseName] : files) {
                const std::string name = baseName + suffix;
                // An unknown name is reported without asking for its address or its loading state.
                if (!IsKnownFile(group, name)) {
                    missing.push_back(fmt::format("'{}' (not in the registry)", name));
                    continue;
                }
                const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
                // A file still on its way is not listed, so an empty result means that waiting
                // still makes sense.
                if (!loader.IsLoaded(address) && !loader.IsLoading(address))
                    missing.push_back(fmt::format("'{}' (no file at '{}')", name, address));
            }
    return missing;
}

eng::Routine MessageTable::LoadRoutine() {
    loadState_ = kLoading;
    loadError_.clear();
    RegisterFiles();
    RequestFiles();
    // A file that cannot arrive ends the wait: waiting on would never end.
    std::vector<std::string> missing;
    // If every file is already there, the loop body never runs and the load goes on without
    // waiting a frame; missing then stays empty, which marks success below.
    while (!AreFilesLoaded()) {
        missing = UnavailableFiles();
        if (!missing.empty())
            break;
        co_yield nullptr;
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string& file : missing)
            names += (names.empty() ? "" : ", ") + file;
        loadError_ = fmt::format("the {} message tables are incomplete: {} could not be loaded",
                                 GameLanguage::Name(language_), names);
        Log::Instance().Write(LogLevel::General, "MessageTable: " + loadError_);
    }
    // Runs after a failure as well, so the files that did load are still used. The final state is
    // set last, so neither IsLoaded nor HasFailed turns true before the tables and variables are
    // filled.
    LoadFiles();
    ResetVariables();
    loadState_ = missing.empty() ? kLoaded : kFailed;
}

std::optional<std::string> MessageTable::ReadFileText(const std::string& group, const std::string& name) {
    return KeyValueText::LoadText(group, name);
}

std::optional<OrderedStringMap> MessageTable::ReadFile(const std::string& group,
                                                       const std::string& name) const {
    // A file that did not arrive was reported when the load ended; it reads as empty.
    if (!IsKnownFile(group, name) || !AssetLoader::Instance()->IsLoadedByName(group, name))
        return std::nullopt;
    const std::optional<std::string> text = ReadFileText(group, name);
    if (!text)
        return std::nullopt;
    // Only warns; parsing goes on. In "a", tab, "1", LF, "b", tab, "2" the parser sees one line
    // with three pieces and skips it, losing both messages.
    if (KeyValueText::HasBareLineFeed(*text)) {
        // The format keeps CR LF line ends; a file saved with LF alone would lose its messages without a
        // word.
        const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("MessageTable: '{}' has lines that end in LF alone; lines end in CR LF, so each such "
                        "line runs into the next and its messages are lost",
                        std::filesystem::path(address).has_extension() ? address : address + ".txt"));
    }
    return KeyValueText::Parse(*text);
}

// The order matters: message files come before the text entries so that file texts win, and the
// assets are released last because ReadFile needs them loaded.
void MessageTable::LoadFiles() {
    const std::string suffix = GetLanguageSuffix();
    for (const auto& [group, files] : messageFileSets_)
        for (const auto& [role, baseName] : files) {
            const auto entries = ReadFile(group, baseName + suffix);
            if (!entries)
                continue;
            for (const auto& [key, text] : *entries)
                if (!messages_.TryAdd(key, WithLineBreaks(text)))
                    Log::Instance().WriteWarning(LogLevel::Text, kDuplicateKeyText + key);
        }
    AddTextEntries();
    BuildAliases();
    for (const auto& [group, files] : speakerFileSets_)
        for (const auto& [role, baseName] : files) {
            const auto entries = ReadFile(group, baseName + suffix);
            if (!entries)
                continue;
            // Speaker names are stored as read, without the line break conversion used for
            // messages.
            for (const auto& [key, name] : *entries)
                if (!speakerNames_.TryAdd(key, name))
                    Log::Instance().WriteWarning(LogLevel::Text, kDuplicateKeyText + key);
        }
    ReleaseFiles();
}

void MessageTable::AddTextEntries() {
    if (!MasterData::HasInstance())
        return;
    const MasterData& data = *MasterData::Instance();
    // The table is checked first, so GetAll is asked only for a table that exists.
    const auto* records =
        data.GetTable<TextEntryRecord>() != nullptr ? data.GetAll<TextEntryRecord>() : nullptr;
    if (records == nullptr)
        return;
    // Records without a message key are skipped, and one whose key is already taken is dropped
    // without a warning.
    for (const TextEntryRecord& record : *records)
        if (!record.GetMessageKey().empty())
            AddIfAbsent(record.GetMessageKey(), WithLineBreaks(record.GetText()));
}

// Rebuilt from nothing each time, so without master data or its table the aliases end up empty.
// When two records share an alias key, the first one stays.
void MessageTable::BuildAliases() {
    aliases_.Clear();
    if (!MasterData::HasInstance())
        return;
    const MasterData& data = *MasterData::Instance();
    const auto* records = data.GetTable<AliasRecord>() != nullptr ? data.GetAll<AliasRecord>() : nullptr;
    if (records == nullptr)
        return;
    for (const AliasRecord& record : *records)
        aliases_.TryAdd(record.GetString0(), record.GetString1());
}

// Safe for the tables because ReadFile hands back parsed copies of keys and texts, which do not
// point into the assets.
void MessageTable::ReleaseFiles() {
    // The texts live on in the tables; a later load (a language change) asks for its files again.
    AssetLoader& loader = *AssetLoader::Instance();
    const std::string suffix = GetLanguageSuffix();
    for (const FileSets* sets : {&messageFileSets_, &speakerFileSets_})
        for (const auto& [group, files] : *sets)
            for (const auto& [role, baseName] : files)
                if (IsKnownFile(group, baseName + suffix))
                    loader.UnloadByName(group, baseName + suffix);
}

}  // namespace game
