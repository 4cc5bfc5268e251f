/*
 * Bind walks the rows, finds each row's button panel and rewires its three buttons to listeners
 * that call back into this list. The listeners carry the list, the row and which handler to use,
 * but read the handler and the context at the click. A screen may therefore assign or replace its
 * handlers after Bind.
 */
#include "game/ui/widgets/ButtonRowList.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/RowButtonPanel.h"

namespace game {

namespace {

// Turns a missing button into an exception that names it, so the caller can work with plain
// references.
eng::Button& Part(const eng::Ref<eng::Button>& button, const char* which) {
    if (!button)
        throw eng::NullReferenceException(std::string("ButtonRowList: a row's panel has no ") + which +
                                          " button");
    return *button;
}

}  // namespace

void ButtonRowList::Bind(eng::Object* bindContext) {
    for (const eng::Ref<UiNodeRef>& rowRef : rows) {
        context = bindContext;
        UiNodeRef& row = *rowRef;
        row.ResetView();
        eng::GameObject* controls = row.GetGrandChild();
        if (controls == nullptr)
            throw eng::NullReferenceException("ButtonRowList: a row has no view or no controls");
        auto* panel = controls->GetComponent<RowButtonPanel>();
        if (panel == nullptr)
            throw eng::NullReferenceException("ButtonRowList: the controls '" + controls->name() +
                                              "' have no button panel");
        // All three buttons are looked up before any listener is dropped: a row lacking one throws
        // with its earlier listeners intact, though its view has already been reset.
        eng::Button& first = Part(panel->first, "first");
        eng::Button& second = Part(panel->second, "second");
        eng::Button& third = Part(panel->third, "third");
        first.onClick.RemoveAllListeners();
        second.onClick.RemoveAllListeners();
        third.onClick.RemoveAllListeners();
        const eng::Ref<ButtonRowList> list(this);
        const eng::Ref<UiNodeRef> bound(rowRef);
        // Takes a pointer to the handler member rather than a copy of the function; an unset
        // handler makes the click do nothing.
        const auto forward = [list, bound](RowHandler ButtonRowList::*handler) {
            return [list, bound, handler] {
                if (list && bound && (*list).*handler)
                    ((*list).*handler)(*bound, list->context.get());
            };
        };
        first.onClick.AddListener(forward(&ButtonRowList::onFirst));
        second.onClick.AddListener(forward(&ButtonRowList::onSecond));
        third.onClick.AddListener(forward(&ButtonRowList::onThird));
    }
}

}  // namespace game
