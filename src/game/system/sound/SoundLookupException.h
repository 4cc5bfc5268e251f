#pragma once

#include <string>

#include "game/data/master/DataNotFoundException.h"

namespace game {

// A sound-table lookup that found nothing: missing master data, with a prefix that says a sound was asked
// for.
class SoundLookupException : public DataNotFoundException {
public:
    static constexpr const char* kPrefix = "Sound lookup failed: ";

    explicit SoundLookupException(const std::string& text) : DataNotFoundException(kPrefix + text) {}
    const char* Kind() const noexcept override { return "SoundLookupException"; }
};

}  // namespace game
