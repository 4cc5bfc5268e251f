#pragma once

#include <functional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::title {

// The fill a record list hands its list view's binder: the row object's row component binds the entry, and
// what its bind answers is the binder's answer. A row object without the component is a null-reference error
// naming the row, so a prefab missing its row part is found at the first row shown. Stateless.
template <class Row>
class RecordRowBinder {
public:
    template <class Entry>
    static auto Bind(const Entry& entry, eng::GameObject* rowObject)
        -> decltype(std::declval<Row&>().Bind(entry)) {
        Row* row = eng::Alive(rowObject) ? rowObject->GetComponent<Row>() : nullptr;
        if (row == nullptr)
            throw eng::NullReferenceException(
                "RecordRowBinder: the row '" +
                (eng::Alive(rowObject) ? rowObject->name() : std::string("(none)")) +
                "' carries no row part");
        return row->Bind(entry);
    }
    // The binder as a list view binder's fill, made once per list.
    template <class Entry>
    static std::function<void(const Entry&, eng::GameObject*)> Fill() {
        return [](const Entry& entry, eng::GameObject* rowObject) { Bind(entry, rowObject); };
    }
};

}  // namespace game::title
