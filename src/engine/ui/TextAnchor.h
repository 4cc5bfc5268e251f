#pragma once

namespace eng {

// Where a label puts its text in its rectangle, in the engine's numbering.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// What a label does with a line wider than its rectangle.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// What a label does with lines below its rectangle: Truncate drops them, Overflow keeps them.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace eng
