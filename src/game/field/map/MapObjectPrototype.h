#pragma once

#include <cstdint>
#include <string>

#include "game/core/IPreparable.h"
#include "game/data/master/ObjectAssetGroupRecord.h"

namespace game {

// A map object kind the field keeps loaded while it runs, made from one object asset group record. So far
// what the preload set needs of it: its record's id and asset group, and its loaded state once initialised
// (prepared: ready).
class MapObjectPrototype : public IPreparable {
public:
    void Setup(const ObjectAssetGroupRecord& record) {
        id_ = record.GetId();
        group_ = record.GetAssetGroup();
    }
    void Init() { loaded_ = true; }
    bool IsLoaded() const { return loaded_; }
    void Prepare() override { Init(); }
    bool IsReady() override { return loaded_; }
    void Release() override {}
    std::int32_t GetId() const { return id_; }
    const std::string& GetGroup() const { return group_; }

private:
    std::int32_t id_ = 0;
    std::string group_;
    bool loaded_ = false;
};

}  // namespace game
