#pragma once

#include <cstdint>
#include <string>

namespace game {

class GameConstantRecord;

// The game's tunable numbers (caps, limits, rates, defaults), read by key from the constant table. The
// key lookup is built from the loaded table on the first read and kept until master data loads again.
// Main thread only.
class GameConstants {
public:
    // The constant's record; null for a key no constant has. Before master data has loaded every key reads
    // as missing (with a warning naming the key) and nothing is kept, so later reads see the real table.
    static const GameConstantRecord* Find(const std::string& key);
    // Int 1 of the constant; 0 for a missing key.
    static std::int32_t GetInt(const std::string& key);
    // Int 2 of the constant; 0 for a missing key.
    static std::int32_t GetInt2(const std::string& key);
    static bool Contains(const std::string& key) { return Find(key) != nullptr; }

    // Forgets the key lookup; master data calls it whenever its tables change.
    static void Clear();
};

}  // namespace game
