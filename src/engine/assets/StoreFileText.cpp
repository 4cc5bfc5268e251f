/*
 * Reads a file through AssetStore::Resolve, so the store's address rules apply, but caches
 * nothing.
 */
#include "engine/assets/StoreFileText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetStore.h"

namespace eng {

std::optional<std::string> ReadStoreFileText(const AssetStore& store, const std::string& address) {
    const std::optional<std::filesystem::path> path = store.Resolve(address);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the stream's fail bit here, yet the result is still an empty string, not
    // none.
    text << in.rdbuf();
    return text.str();
}

}  // namespace eng
