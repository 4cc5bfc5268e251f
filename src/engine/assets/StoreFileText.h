#pragma once

#include <optional>
#include <string>

namespace eng {

class AssetStore;

// The whole text of the store's file at the address, read as bytes; none when the store does not hold the
// file or it cannot be opened. For readers of the game's own description files that build prefabs.
std::optional<std::string> ReadStoreFileText(const AssetStore& store, const std::string& address);

}  // namespace eng
