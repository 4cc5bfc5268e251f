#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The validating operations on the id lists of the user data: the registered ids (catalogue kind 9), the
// kind-6 ids, the learned records (the party's job records) and the switch table. Every check runs before
// any change, so an operation that raises changes nothing; each error names the offending id. Stateless.
// PartyWideEntries keeps the party-wide list the same way. Main thread only.
class UserDataRules {
public:
    UserDataRules() = delete;

    // Adds the kind-9 id once (a second add changes nothing). InvalidOperationException without master data;
    // ArgumentException for an id without a catalogue record or of another kind.
    static void AddRegisteredId(std::int32_t catalogueId);
    // Raises as AddRegisteredId, and KeyNotFoundException for an id not in the list; true when removed.
    static bool RemoveRegisteredId(std::int32_t catalogueId);
    // Adds the kind-6 id: true when added; false, never raising, without master data, for an id without a
    // record or of another kind, and for an id already listed.
    static bool TryAddKind6Id(std::int32_t catalogueId);
    // Raises as RemoveRegisteredId, for the kind-6 list.
    static bool RemoveKind6Id(std::int32_t catalogueId);
    // The job record with the id joins the party's learned records (once) and every stored character, active
    // or not, gets an entry for it unless it has one, also when the party knew it already. ArgumentException
    // for an id without a job record; NullReferenceException without master data.
    static void LearnForParty(std::int32_t recordId);
    // True when the record was among the learned records and left them; false when it was not there. The
    // characters keep their entries. ArgumentException for an id without a job record.
    static bool ForgetRecord(std::int32_t recordId);
    // LearnForParty for every job record, in table order. NullReferenceException without master data.
    static void GrantAllRecords();
    // Sets an existing switch; KeyNotFoundException for a key the table does not have (keys are never
    // made here).
    static void SetTableValue(std::int32_t key, bool value);

    // The shared check of the catalogue lists: master data, a catalogue record, the list's kind. Raises as
    // above; `list` names the list in the kind message.
    static void Validate(std::int32_t catalogueId, std::int32_t kind, const char* list);
    // Validate, then adds the id unless listed (answers whether it was added).
    static bool AddValidated(std::vector<std::int32_t>& ids, std::int32_t catalogueId, std::int32_t kind,
                             const char* list);
    // Validate, then removes the first occurrence; KeyNotFoundException when the id is not listed.
    static bool RemoveValidated(std::vector<std::int32_t>& ids, std::int32_t catalogueId, std::int32_t kind,
                                const char* list);
};

}  // namespace game
