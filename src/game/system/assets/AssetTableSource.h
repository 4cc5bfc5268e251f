#pragma once

#include "game/data/master/MasterTableSource.h"

namespace game {

// The asset loader as master data's table source: each table's text is a text asset loaded by group and
// name through the running loader.
class AssetTableSource final : public MasterTableSource {
public:
    std::shared_ptr<MasterTableLoad> Request(const std::string& group, const std::string& name) override;
    eng::TextAsset* Text(const std::string& group, const std::string& name) override;
    void Release(const std::string& group, const std::string& name) override;
    std::string Address(const std::string& group, const std::string& name) const override;
};

}  // namespace game
