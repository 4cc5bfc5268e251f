/*
 * Supplies the stored-file cipher's password, salt and iteration count, preferring a configured
 * pair over the built-in one. The getters return copies made under the lock, so a later override
 * does not alter strings already handed out. An override belongs before the first file is read or
 * written, because files made with one pair do not decipher with another.
 */
#include "game/system/storage/StoredFileSecrets.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {

// Built-in values. Changing either makes every existing save, options and system data file unreadable.
constexpr const char* kBuiltInPassword = "Kestrel/stored-files/7Qm4rWc2Zp9LxT";
constexpr const char* kBuiltInSalt = "kst-salt-5d3b9e71a0";
constexpr int kIterations = 10;
constexpr std::size_t kStoredFileSecretsMinSaltBytes = 8;

struct Secrets {
    std::mutex mutex;
    // Password and salt sit in one optional, so they are replaced or dropped together.
    std::optional<std::pair<std::string, std::string>> override;
};

Secrets& State() {
    static Secrets state;
    ENG_REGISTER_STATIC_RESET([] { StoredFileSecrets::ClearOverride(); });
    return state;
}

}  // namespace

std::string StoredFileSecrets::Password() {
    Secrets& state = State();
    std::lock_guard lock(state.mutex);
    return state.override ? state.override->first : std::string(kBuiltInPassword);
}

std::string StoredFileSecrets::Salt() {
    Secrets& state = State();
    std::lock_guard lock(state.mutex);
    return state.override ? state.override->second : std::string(kBuiltInSalt);
}

int StoredFileSecrets::Iterations() {
    return kIterations;
}

void StoredFileSecrets::SetOverride(std::string password, std::string salt) {
    // Checked before the state is touched, so a refused salt leaves the current pair in force.
    // Bytes count, not characters: four two-byte characters are enough.
    if (salt.size() < kStoredFileSecretsMinSaltBytes)
        throw eng::ArgumentException("StoredFileSecrets: the configured salt is " +
                                     std::to_string(salt.size()) +
                                     " bytes in UTF-8; at least 8 are required");
    Secrets& state = State();
    std::lock_guard lock(state.mutex);
    state.override.emplace(std::move(password), std::move(salt));
}

void StoredFileSecrets::ClearOverride() {
    Secrets& state = State();
    std::lock_guard lock(state.mutex);
    state.override.reset();
}

}  // namespace game
