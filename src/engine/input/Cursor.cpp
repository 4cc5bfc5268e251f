/*
 * Reads and writes the cursor-visible flag held in the current input state.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputState.h"

namespace eng {

bool Cursor::visible() {
    return detail::CurrentInputState().cursorVisible;
}
void Cursor::set_visible(bool value) {
    detail::CurrentInputState().cursorVisible = value;
}

}  // namespace eng
