#pragma once

#include <cstdint>
#include <memory>

#include "game/data/hooks/BuildVariantSource.h"

namespace game {

// Holds the build's variant-id source. Init installs the latest registered BuildVariantSource class
// (VariantTypes); without one the build is variant 0, for which no variant-specific implementation
// matches. Main thread only.
class BuildVariantHolder {
public:
    // Created empty on first use.
    static BuildVariantHolder& Instance();

    void Init();
    void Install(std::unique_ptr<BuildVariantSource> source) { source_ = std::move(source); }
    bool HasSource() const { return source_ != nullptr; }
    // The installed source's id; 0 when none is installed.
    std::int32_t GetVariantId() const { return source_ ? source_->VariantId() : 0; }

private:
    std::unique_ptr<BuildVariantSource> source_;
};

}  // namespace game
