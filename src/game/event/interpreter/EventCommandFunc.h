#pragma once

namespace game {

class ScriptContext;

// A script command handler: runs one step of its command on the context and answers 0 (go on this frame),
// 1 (wait for the next frame), 2 (end the script) or 3.
using EventCommandFunc = int (*)(ScriptContext& context);

}  // namespace game
