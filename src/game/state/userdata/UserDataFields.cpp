#include "game/state/userdata/UserDataFields.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/OwnedItemData.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

using Context = UserDataFields::RestoreContext;

// How a list goes back into the store.
enum ListRule : unsigned {
    kAtOnce = 0,
    // One element per step of the step-per-frame restore.
    kStepPerElement = 1u << 0,
    // One step more once the list is in.
    kStepAfter = 1u << 1,
    // An empty text (a save without the list) leaves the store's list as it is.
    kKeptWhenAbsent = 1u << 2,
};

template <class T>
void Require(const T& element, const char* what) {
    if (element == nullptr)
        throw eng::NullReferenceException(std::string("The user data holds a null ") + what);
}

// Rethrows the exception being handled with `where` in front of its message, keeping overflow apart.
[[noreturn]] void RethrowAt(const std::string& where) {
    try {
        throw;
    } catch (const eng::OverflowException& error) {
        throw eng::OverflowException(where + error.what());
    } catch (const std::exception& error) {
        throw eng::ArgumentException(where + error.what());
    }
}

// Reads a JsonList text and then each element; an element that does not read is named by its position.
template <class Text, class ReadOne>
auto ReadEach(std::string_view text, ReadOne readOne) {
    const std::vector<Text> texts = JsonList<Text>::FromText(text);
    std::vector<std::invoke_result_t<ReadOne, const Text&>> elements;
    elements.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            elements.push_back(readOne(texts[i]));
        } catch (...) {
            RethrowAt(fmt::format("element {}: ", i));
        }
    }
    return elements;
}

// --- the mappings: how one kind of store list becomes its text and comes back ---------------------------
//
// Each gives the parsed element type, Write (the store's list as its text), Read (the text as new elements;
// throws for a text that does not read), Clear (empties the store's list) and Apply (puts one element back).

std::string WriteEntries(const UserDataManager::EntryList& entries) {
    std::vector<std::string> texts;
    for (const UserDataManager::EntryPtr& entry : entries) {
        Require(entry, "formation entry");
        texts.push_back(entry->ToJson());
    }
    return JsonList<std::string>::ToText(std::move(texts));
}

// An entry text that gives no record is an empty position.
std::vector<FormationEntryData> ReadEntries(std::string_view text) {
    return ReadEach<std::string>(text, [](const std::string& entry) {
        return eng::Json::FromJson<FormationEntryData>(entry).value_or(FormationEntryData{});
    });
}

UserDataManager::EntryPtr MakeEntry(const FormationEntryData& data) {
    return std::make_shared<FormationEntry>(std::make_shared<FormationEntryData>(data));
}

// The active formation.
struct EntryTexts {
    using Element = FormationEntryData;
    static std::string Write(UserDataManager& store) { return WriteEntries(store.Formation()); }
    static std::vector<Element> Read(std::string_view text) { return ReadEntries(text); }
    static void Clear(UserDataManager& store) { store.Formation().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& entry) {
        store.Formation().push_back(MakeEntry(entry));
    }
};

// The stored formations: an entry list per formation id, as a JsonDictionary of entry-list texts.
struct EntryTextsById {
    using Element = std::pair<std::int32_t, std::vector<FormationEntryData>>;
    static std::string Write(UserDataManager& store) {
        std::map<std::int32_t, std::string> texts;
        for (const auto& [id, entries] : store.FormationsById())
            texts[id] = WriteEntries(entries);
        return JsonDictionary<std::int32_t, std::string>::ToText(texts);
    }
    static std::vector<Element> Read(std::string_view text) {
        std::vector<Element> formations;
        for (const auto& [id, entries] : JsonDictionary<std::int32_t, std::string>::FromText(text)) {
            try {
                formations.emplace_back(id, ReadEntries(entries));
            } catch (...) {
                RethrowAt(fmt::format("formation {}: ", id));
            }
        }
        return formations;
    }
    static void Clear(UserDataManager& store) { store.FormationsById().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& formation) {
        UserDataManager::EntryList entries;
        for (const FormationEntryData& entry : formation.second)
            entries.push_back(MakeEntry(entry));
        store.FormationsById()[formation.first] = std::move(entries);
    }
};

// The known jobs, saved by id; an id without a job record is dropped.
struct JobIds {
    using Element = std::int32_t;
    static std::string Write(UserDataManager& store) {
        std::vector<std::int32_t> ids;
        for (const MasterRecord* job : store.KnownJobs()) {
            Require(job, "job record");
            ids.push_back(job->GetId());
        }
        return JsonList<std::int32_t>::ToText(std::move(ids));
    }
    static std::vector<Element> Read(std::string_view text) { return JsonList<std::int32_t>::FromText(text); }
    static void Clear(UserDataManager& store) { store.KnownJobs().clear(); }
    static void Apply(UserDataManager& store, const Context& context, const Element& id) {
        if (const MasterRecord* job = context.findJob(id))
            store.KnownJobs().push_back(job);
    }
};

// Gives an item back to its list; a repeated id adds to the count (without wrapping).
template <class Items>
void AddItem(Items& list, const OwnedItemData& stored) {
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const OwnedItemData& held) { return held.ItemId == stored.ItemId; });
    if (entry == list.end()) {
        list.push_back(stored);
        return;
    }
    const std::int64_t sum = std::int64_t{entry->Count} + stored.Count;
    entry->Count =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// An item list (List names the store's accessor; list A's own clear also drops its holder marks). An item
// text that gives no record (null) is skipped.
template <auto List>
struct ItemTexts {
    using Element = std::optional<OwnedItemData>;
    static std::string Write(UserDataManager& store) {
        std::vector<std::string> texts;
        for (const OwnedItemData& item : (store.*List)())
            texts.push_back(eng::Json::ToJson(item));
        return JsonList<std::string>::ToText(std::move(texts));
    }
    static std::vector<Element> Read(std::string_view text) {
        return ReadEach<std::string>(
            text, [](const std::string& item) { return eng::Json::FromJson<OwnedItemData>(item); });
    }
    static void Clear(UserDataManager& store) { (store.*List)().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& item) {
        if (item)
            AddItem((store.*List)(), *item);
    }
};

// A list of ids; with kUnique an id the list holds already (a repeat in the text, or one the characters'
// restore added first) is not added again.
template <auto List, bool kUnique>
struct IdTexts {
    using Element = std::int32_t;
    static std::string Write(UserDataManager& store) {
        return JsonList<std::int32_t>::ToText((store.*List)());
    }
    static std::vector<Element> Read(std::string_view text) { return JsonList<std::int32_t>::FromText(text); }
    static void Clear(UserDataManager& store) { (store.*List)().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& id) {
        UserDataManager::IdList& ids = (store.*List)();
        if (!kUnique || std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
};
template <auto List>
using Ids = IdTexts<List, false>;
template <auto List>
using UniqueIds = IdTexts<List, true>;

// The owned characters, each a CharacterSaveBlock text. Reading builds each character through the reader,
// so a damaged one stops the restore before the store is touched; putting it back is the character
// restore's, which repairs the character against the data and the restored items.
struct CharacterTexts {
    using Element = std::shared_ptr<OwnedCharacter>;
    static std::string Write(UserDataManager& store) {
        std::vector<std::string> texts;
        for (const UserDataManager::CharacterPtr& character : store.Characters()) {
            Require(character, "character");
            texts.push_back(character->ToJson());
        }
        return JsonList<std::string>::ToText(std::move(texts));
    }
    static std::vector<Element> Read(std::string_view text,
                                     const UserDataFields::CharacterReader& readCharacter) {
        return ReadEach<std::string>(text, [&readCharacter](const std::string& character) {
            Element built = readCharacter(character);
            if (built == nullptr)
                throw eng::ArgumentException("the text gives no character");
            return built;
        });
    }
    static void Clear(UserDataManager& store) { store.Characters().clear(); }
    static void Apply(UserDataManager&, const Context& context, const Element& character) {
        context.restoreCharacter(character);
    }
};

// The field-object states. A state without a record is saved as an empty text, which keeps its place in
// the list and comes back as a default state.
struct FieldObjectTexts {
    using Element = std::optional<FieldObjectStateData>;
    static std::string Write(UserDataManager& store) {
        std::vector<std::string> texts;
        for (const UserDataManager::StatePtr& state : store.FieldObjects()) {
            Require(state, "field object state");
            texts.push_back(state->ToJson().value_or(std::string()));
        }
        return JsonList<std::string>::ToText(std::move(texts));
    }
    static std::vector<Element> Read(std::string_view text) {
        return ReadEach<std::string>(text, [](const std::string& state) -> Element {
            if (state.empty())
                return std::nullopt;
            std::optional<FieldObjectStateData> data = eng::Json::FromJson<FieldObjectStateData>(state);
            if (!data)
                throw eng::ArgumentException("the text holds no field object state");
            return data;
        });
    }
    static void Clear(UserDataManager& store) { store.FieldObjects().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& data) {
        auto state = std::make_shared<FieldObjectState>();
        if (data) {
            *state->GetData() = *data;
            state->ResolveFlagId(data->RecordId);
        }
        store.FieldObjects().push_back(std::move(state));
    }
};

// The switches, saved as their flags in position order. A save without any gives the switches of a reset.
struct SwitchFlags {
    using Element = std::pair<std::int32_t, bool>;
    static std::string Write(UserDataManager& store) {
        std::vector<bool> flags;
        for (const auto& [position, on] : store.Switches())
            flags.push_back(on);
        return JsonList<bool>::ToText(std::move(flags));
    }
    static std::vector<Element> Read(std::string_view text) {
        std::vector<bool> flags = JsonList<bool>::FromText(text);
        if (flags.empty())
            flags.assign(static_cast<std::size_t>(UserDataManager::kSwitchCount), false);
        std::vector<Element> switches;
        for (std::size_t i = 0; i < flags.size(); ++i)
            switches.emplace_back(static_cast<std::int32_t>(i), flags[i]);
        return switches;
    }
    static void Clear(UserDataManager& store) { store.Switches().clear(); }
    static void Apply(UserDataManager& store, const Context&, const Element& flag) {
        store.Switches()[flag.first] = flag.second;
    }
};

// --- the field list ---------------------------------------------------------------------------------------

// Every list of the store, once, in the order a restore puts them back: the items before the characters
// (whose restore equips from them), the known ability ids before the characters, so the saved order stands
// (an ability learned after the start is known after the others) and a character's restore adds only the
// ids the save lacks. The rules keep the step-per-frame restore's pacing.
template <class Visitor>
void VisitLists(Visitor&& list) {
    using S = UserDataManager;
    list(&UserRecord::formationText, EntryTexts{}, kAtOnce);
    list(&UserRecord::formationsText, EntryTextsById{}, kKeptWhenAbsent);
    list(&UserRecord::knownJobIdsText, JobIds{}, kAtOnce);
    list(&UserRecord::itemsAText, ItemTexts<&S::StoredItemsA>{}, kStepPerElement | kStepAfter);
    list(&UserRecord::itemsBText, ItemTexts<&S::StoredItemsB>{}, kStepPerElement | kStepAfter);
    list(&UserRecord::itemsCText, ItemTexts<&S::StoredItemsC>{},
         kStepPerElement | kStepAfter | kKeptWhenAbsent);
    list(&UserRecord::uniqueIdsAText, UniqueIds<&S::UniqueIdsA>{}, kStepAfter);
    list(&UserRecord::knownAbilityIdsText, UniqueIds<&S::KnownAbilityIds>{}, kStepAfter);
    list(&UserRecord::charactersText, CharacterTexts{}, kStepPerElement | kStepAfter);
    list(&UserRecord::fieldObjectsText, FieldObjectTexts{}, kStepPerElement);
    list(&UserRecord::switchesText, SwitchFlags{}, kStepAfter);
    list(&UserRecord::intListBText, Ids<&S::IntListB>{}, kAtOnce);
    list(&UserRecord::heldAbilityItemIdsText, UniqueIds<&S::HeldAbilityItemIds>{}, kAtOnce);
    list(&UserRecord::intListAText, Ids<&S::IntListA>{}, kAtOnce);
}

// The save key of a record field, as the record's FIELDS name it.
const char* KeyOf(std::string UserRecord::*field) {
    const UserRecord probe;
    const char* key = nullptr;
    VisitFields(probe, [&](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>)
            if (&value == &(probe.*field))
                key = name;
    });
    if (key == nullptr)
        throw eng::InvalidOperationException(
            "UserDataFields: a list's text is not among the FIELDS of UserRecord");
    return key;
}

}  // namespace

// A list read from its text, waiting to go into the store.
class UserDataFields::ReadList {
public:
    explicit ReadList(unsigned rule) : rule_(rule) {}
    virtual ~ReadList() = default;

    unsigned Rule() const { return rule_; }
    virtual void Clear(UserDataManager& store) const = 0;
    virtual std::size_t Size() const = 0;
    virtual void Apply(UserDataManager& store, const RestoreContext& context, std::size_t index) const = 0;

private:
    unsigned rule_;
};

namespace {

template <class Mapping>
class ReadListOf final : public UserDataFields::ReadList {
public:
    ReadListOf(unsigned rule, std::vector<typename Mapping::Element> elements)
        : ReadList(rule), elements_(std::move(elements)) {}

    void Clear(UserDataManager& store) const override { Mapping::Clear(store); }
    std::size_t Size() const override { return elements_.size(); }
    void Apply(UserDataManager& store, const Context& context, std::size_t index) const override {
        Mapping::Apply(store, context, elements_[index]);
    }

private:
    std::vector<typename Mapping::Element> elements_;
};

}  // namespace

UserDataFields::Read::Read() = default;
UserDataFields::Read::Read(Read&&) noexcept = default;
UserDataFields::Read& UserDataFields::Read::operator=(Read&&) noexcept = default;
UserDataFields::Read::~Read() = default;

void UserDataFields::Write(UserDataManager& store, UserRecord& record) {
    VisitLists([&](std::string UserRecord::*field, auto mapping, unsigned) {
        record.*field = decltype(mapping)::Write(store);
    });
}

std::optional<UserDataFields::Read> UserDataFields::Parse(std::string_view text,
                                                          const CharacterReader& readCharacter) {
    if (!readCharacter)
        throw eng::ArgumentNullException("UserDataFields::Parse: no character reader");
    std::optional<UserRecord> record = eng::Json::FromJson<UserRecord>(text);
    if (!record)
        return std::nullopt;
    Read read;
    VisitLists([&](std::string UserRecord::*field, auto mapping, unsigned rule) {
        using Mapping = decltype(mapping);
        const std::string& listText = (*record).*field;
        if (listText.empty() && (rule & kKeptWhenAbsent) != 0)
            return;
        try {
            if constexpr (std::is_same_v<Mapping, CharacterTexts>)
                read.lists.push_back(
                    std::make_unique<ReadListOf<Mapping>>(rule, Mapping::Read(listText, readCharacter)));
            else
                read.lists.push_back(std::make_unique<ReadListOf<Mapping>>(rule, Mapping::Read(listText)));
        } catch (...) {
            RethrowAt(fmt::format("user-data field '{}': ", KeyOf(field)));
        }
    });
    read.record = std::move(*record);
    return read;
}

eng::Routine UserDataFields::Apply(UserDataManager& store, Read read, RestoreContext context) {
    if (!context.restoreCharacter || !context.findJob)
        throw eng::ArgumentNullException("UserDataFields::Apply: the restore context lacks a function");
    read.record.settings = store.Record().settings;
    store.Record() = std::move(read.record);
    for (const std::unique_ptr<ReadList>& list : read.lists)
        list->Clear(store);
    for (const std::unique_ptr<ReadList>& list : read.lists) {
        const bool stepPerElement = (list->Rule() & kStepPerElement) != 0;
        for (std::size_t i = 0; i < list->Size(); ++i) {
            list->Apply(store, context, i);
            if (stepPerElement)
                co_yield nullptr;
        }
        if ((list->Rule() & kStepAfter) != 0)
            co_yield nullptr;
    }
}

std::vector<std::string> UserDataFields::ListKeys() {
    std::vector<std::string> keys;
    VisitLists([&](std::string UserRecord::*field, auto, unsigned) { keys.emplace_back(KeyOf(field)); });
    return keys;
}

}  // namespace game
