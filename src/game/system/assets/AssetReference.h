#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// The group and three values of an AssetRecord (table 14), with the fixed asset name every handle uses.
class AssetReference {
public:
    // AssetRecordHandle::kAssetName.
    static const std::string kDefaultName;

    AssetReference() : name_(kDefaultName) {}

    // Copies group (text 0) and values A, B and C (int 1, 3 and 5) from the record with the id; an id the
    // table lacks changes nothing.
    void SetFromRecord(std::int32_t id);

    const std::string& GetGroup() const { return group_; }
    void SetGroup(std::string group) { group_ = std::move(group); }
    const std::string& GetName() const { return name_; }
    std::int32_t GetValueA() const { return valueA_; }
    void SetValueA(std::int32_t value) { valueA_ = value; }
    std::int32_t GetValueB() const { return valueB_; }
    void SetValueB(std::int32_t value) { valueB_ = value; }
    std::int32_t GetValueC() const { return valueC_; }
    void SetValueC(std::int32_t value) { valueC_ = value; }

private:
    std::string group_;
    std::string name_;
    std::int32_t valueA_ = 0;
    std::int32_t valueB_ = 0;
    std::int32_t valueC_ = 0;
};

}  // namespace game
