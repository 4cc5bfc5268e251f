#pragma once

#include <cstdint>

namespace game {

// The first, second and third integer of the saved record that a run-time object wraps (or of a saved record
// itself), in the record's declaration order: one way for every caller to read formation entries, progress
// entries, record pairs and the other small saved records.
class JsonRecordAccess {
public:
    JsonRecordAccess() = delete;

    template <class Wrapped>
    static std::int32_t GetIntA(const Wrapped& record) {
        return record.GetIntA();
    }
    template <class Wrapped>
    static std::int32_t GetIntB(const Wrapped& record) {
        return record.GetIntB();
    }
    template <class Wrapped>
    static std::int32_t GetIntC(const Wrapped& record) {
        return record.GetIntC();
    }
};

}  // namespace game
