#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::owned {

class ParameterRowView;

// One line of a parameter list: a parameter's name and value, and, when the row's second kind is not 0, a
// second value with its caption. The kinds are fixed in the prefab; the owning screen looks the name and
// values up for its record and writes them here. Every operation does nothing without a view.
class ParameterRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::int32_t firstKind = 0;
    std::int32_t secondKind = 0;
    eng::Ref<ParameterRowView> view;

    std::int32_t FirstKind() const { return firstKind; }
    std::int32_t SecondKind() const { return secondKind; }

    void Set(const std::string& name, std::int32_t firstValue);
    void SetSecondValue(std::int32_t value);
    void SetSecondVisible(bool visible);
    void SetMarkVisible(bool visible);
    void SetEmpty();
    // How an owner fills the row for a record: the name and both values, the mark as the rules say for the
    // first kind, and the second value as they say only when the row has a second kind.
    void Fill(const std::string& name, std::int32_t firstValue, std::int32_t secondValue, bool markShown,
              bool secondShown);

    std::string TypeName() const override { return "owned::ParameterRow"; }
};

}  // namespace game::owned
