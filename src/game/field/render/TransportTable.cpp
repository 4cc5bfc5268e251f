/*
 * Builds the transport registry from master data and answers lookups over it. Load joins each
 * transport row with its use-terrain and pass-terrain rule arrays, which come through the
 * replaceable rule functions. The entries are owned by an id-keyed map, while a parallel list of
 * raw pointers keeps table order for the loops, so the two must be filled and emptied together.
 * Lookups by id go through Find, and the kind questions add a test against the fixed kind sets.
 * Before Load and after Dispose both containers are empty, so lookups answer null, false or 0 and
 * the loops do nothing.
 */
#include "game/field/render/TransportTable.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"

namespace game {

namespace {

// Ints 1 onwards of a rule row (the row id is int 0); empty for a row the table lacks.
template <class Record>
std::vector<std::int32_t> RuleRowValues(std::int32_t ruleRow) {
    std::vector<std::int32_t> values;
    const Record* record = RecordLookup::Find<Record>(ruleRow);
    if (record == nullptr)
        return values;
    // Starting at 1 drops the row id, so a record of 4 int columns gives 3 values, with column 1
    // at index 0.
    for (int column = 1; column < record->IntColumnCount(); ++column)
        values.push_back(record->GetInt(column));
    return values;
}

}  // namespace

TransportTerrainRules TransportTerrainRules::Default() {
    // Only the function addresses are stored; the tables are read when a rule is called, so a
    // table object can be built before its master data is there.
    return TransportTerrainRules{&RuleRowValues<Table51Record>, &RuleRowValues<Table56Record>};
}

const std::map<std::int32_t, float>& TransportTable::KindFactors() {
    static const std::map<std::int32_t, float> factors{{5, 0.2f}};
    return factors;
}

TransportTable::TransportTable(TransportTerrainRules rules) : ruleHolder_(std::move(rules)) {}

std::int32_t TransportTable::GetAttributeCount() {
    const auto* rows = RecordLookup::All<Table83Record>();
    // A count of 0 turns off the length checks in practice: no array is shorter than that, and all
    // rule arrays come out empty.
    return rows != nullptr ? static_cast<std::int32_t>(rows->size()) : 0;
}

std::int32_t TransportTable::CopyAttributeArray(std::vector<std::int32_t>& target,
                                                const std::vector<std::int32_t>* source) const {
    const std::int32_t count = GetAttributeCount();
    // Old contents are dropped and every element becomes 0, which is also the final result for a
    // null source.
    target.assign(static_cast<std::size_t>(count), 0);
    if (source != nullptr) {
        // Must come before the copy, which would otherwise read past the end of the source. With
        // 12 attributes, 10 elements throw, while 15 are accepted and the last 3 ignored.
        if (source->size() < target.size())
            throw eng::ArgumentException(fmt::format(
                "TransportTable: a terrain array of {} elements is shorter than the {} terrain attributes",
                source->size(), count));
        std::copy(source->begin(), source->begin() + count, target.begin());
    }
    return count;
}

std::int32_t TransportTable::GetUseTerrain(std::vector<std::int32_t>& target, std::int32_t ruleRow) const {
    // A missing rule row, an empty rule function or a disposed table gives an empty source. It is
    // still passed as non-null, so CopyAttributeArray throws unless the attribute count is 0,
    // rather than answering zeros.
    const std::vector<std::int32_t> source = ruleHolder_.has_value() && ruleHolder_->useTerrain
                                                 ? ruleHolder_->useTerrain(ruleRow)
                                                 : std::vector<std::int32_t>{};
    return CopyAttributeArray(target, &source);
}

std::int32_t TransportTable::GetPassTerrain(std::vector<std::int32_t>& target, std::int32_t ruleRow) const {
    const std::vector<std::int32_t> source = ruleHolder_.has_value() && ruleHolder_->passTerrain
                                                 ? ruleHolder_->passTerrain(ruleRow)
                                                 : std::vector<std::int32_t>{};
    return CopyAttributeArray(target, &source);
}

void TransportTable::Load() {
    const auto* transports = RecordLookup::All<Table50Record>();
    const auto* useRules = RecordLookup::All<Table51Record>();
    const auto* passRules = RecordLookup::All<Table56Record>();
    const std::int32_t count = GetAttributeCount();

    // One array per rule row; a rule array shorter than the attribute count stops the load.
    auto readRules = [&](const auto* rows, const auto& rule, const char* what) {
        std::map<std::int32_t, std::vector<std::int32_t>> arrays;
        if (rows == nullptr)
            return arrays;
        for (const auto& row : *rows) {
            // An unset rule function counts as an empty array, so it stops the load at the first
            // rule row whenever there are attributes.
            const std::vector<std::int32_t> source = rule ? rule(row.GetId()) : std::vector<std::int32_t>{};
            if (source.size() < static_cast<std::size_t>(count))
                throw eng::IndexOutOfRangeException(
                    fmt::format("TransportTable: the {} rule row {} has {} values for {} terrain attributes",
                                what, row.GetId(), source.size(), count));
            arrays[row.GetId()] = std::vector<std::int32_t>(source.begin(), source.begin() + count);
        }
        return arrays;
    };
    const TransportTerrainRules rules = ruleHolder_.value_or(TransportTerrainRules{});
    const auto useArrays = readRules(useRules, rules.useTerrain, "use-terrain");
    const auto passArrays = readRules(passRules, rules.passTerrain, "pass-terrain");

    // Everything is gathered in locals, so an exception part-way leaves the entries of an earlier
    // load untouched.
    std::map<std::int32_t, std::unique_ptr<TransportEntry>> loaded;
    std::vector<TransportEntry*> order;
    if (transports != nullptr) {
        for (const Table50Record& row : *transports) {
            const std::int32_t id = row.GetInt(0);
            const std::int32_t typeId = row.GetInt(1);
            const auto use = useArrays.find(typeId);
            if (use == useArrays.end())
                throw eng::ArgumentException(fmt::format(
                    "TransportTable: transport {} names use-terrain rule {}, which the rule table lacks", id,
                    typeId));
            // Unlike the use-terrain rule, a missing pass-terrain rule is allowed; the entry then
            // gets nullopt instead of an array, which differs from an array of zeros.
            const auto pass = passArrays.find(row.GetInt(2));
            const std::int32_t kind = row.GetInt(7);
            const auto factor = KindFactors().find(kind);
            auto entry = std::make_unique<TransportEntry>();
            entry->Setup(use->second,
                         pass != passArrays.end() ? TransportEntry::IntArray(pass->second) : std::nullopt, id,
                         typeId, row.GetInt(3), kind, row.GetInt(8) == 1, row.GetInt(5), row.GetInt(6),
                         row.GetString(0), factor != KindFactors().end() ? factor->second : 0.0f);
            if (loaded.contains(id))
                throw eng::ArgumentException(fmt::format("TransportTable: transport {} is listed twice", id));
            // The raw pointer is taken before the move, which leaves the local entry null. It
            // stays valid because moving a unique_ptr, or the map holding it, does not relocate
            // the entry itself.
            order.push_back(entry.get());
            loaded.emplace(id, std::move(entry));
        }
    }
    // Replacing the map destroys the entries of an earlier load, so pointers obtained from Find
    // before a reload must not be used afterwards.
    entries_ = std::move(loaded);
    order_ = std::move(order);
}

TransportEntry* TransportTable::Find(std::int32_t id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? found->second.get() : nullptr;
}

TransportEntry* TransportTable::FindEntry(std::int32_t id, bool availableOnly) const {
    TransportEntry* entry = Find(id);
    if (entry != nullptr && availableOnly && !entry->available)
        return nullptr;
    return entry;
}

TransportEntry* TransportTable::FindDefault() const {
    // The loop runs to the end without stopping, so with several kind-1 rows the row order in the
    // table decides the default.
    TransportEntry* found = nullptr;
    for (TransportEntry* entry : order_)
        if (entry->kind == 1)
            found = entry;
    return found;
}

bool TransportTable::IsRideable(std::int32_t id, bool availableOnly) const {
    const TransportEntry* entry = FindEntry(id, availableOnly);
    // With availableOnly false this is purely a question of kind: 6 gives true, while 1 and 5 give
    // false even when available.
    return entry != nullptr && InSet(kBoardableKinds, entry->kind);
}

bool TransportTable::IsParkedViewKind(std::int32_t id, bool includeUnavailable) const {
    // The flag is inverted for FindEntry: includeUnavailable true means availableOnly false.
    const TransportEntry* entry = FindEntry(id, !includeUnavailable);
    return entry != nullptr && InSet(kParkedViewKinds, entry->kind);
}

bool TransportTable::IsGroundKind(std::int32_t id) const {
    const TransportEntry* entry = Find(id);
    return entry != nullptr && entry->available && InSet(kGroundKinds, entry->kind);
}

void TransportTable::ForEach(const std::function<void(std::int32_t, std::int32_t)>& action) const {
    // Calling an empty std::function would throw, so a missing action ends the loop before it
    // starts.
    if (!action)
        return;
    for (const TransportEntry* entry : order_)
        action(entry->id, entry->graphicId);
}

std::int32_t TransportTable::FindIdByActor(const eng::Object* object) const {
    // A missing object matches no entry (an entry without an actor would otherwise answer it).
    if (!eng::Alive(object))
        return 0;
    const eng::Object* live = object;
    for (const TransportEntry* entry : order_)
        if (static_cast<const eng::Object*>(entry->actor.get()) == live)
            return entry->id;
    return 0;
}

void TransportTable::SetViewLayer(TransportEntry& entry, std::int32_t layer) {
    eng::GameObject* view = entry.viewObject.get();
    if (view == nullptr)
        return;
    view->set_layer(layer);
    // Only direct children are visited; deeper descendants keep the layer they had.
    for (eng::Transform* child : view->transform()->children())
        child->gameObject()->set_layer(layer);
}

void TransportTable::MoveViews(std::int32_t layer, eng::Transform* parent) {
    for (TransportEntry* entry : order_) {
        SetViewLayer(*entry, layer);
        // SetViewLayer skips a missing view on its own, but the re-parenting dereferences it and
        // needs its own check.
        if (eng::GameObject* view = entry->viewObject.get())
            view->transform()->SetParent(parent, true);
    }
}

void TransportTable::ReleaseViews() {
    for (TransportEntry* entry : order_)
        entry->ReleaseView();
}

void TransportTable::ResetAll() {
    for (TransportEntry* entry : order_)
        entry->Reset();
}

void TransportTable::HideViewRoots() {
    for (TransportEntry* entry : order_)
        if (eng::GameObject* view = entry->viewObject.get(); view != nullptr && view->activeSelf())
            view->SetActive(false);
}

void TransportTable::Dispose() {
    // From here on the terrain getters have no rules to call.
    ruleHolder_.reset();
    // Clear must run while the map still owns the entries, since the order list only borrows them;
    // emptying the map first would leave these pointers dangling.
    for (TransportEntry* entry : order_)
        entry->Clear();
    entries_.clear();
    order_.clear();
}

}  // namespace game
