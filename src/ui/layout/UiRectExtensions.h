#pragma once

#include "engine/canvas/UiRect.h"

/// Each moves one edge of a rectangle to a distance inside its anchor, or sets one size delta, and keeps the rest.
namespace Com::Brenmoor::Talvane::UiRectExtensions {

inline void SetLeft(UiRect& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

inline void SetRight(UiRect& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

inline void SetTop(UiRect& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

inline void SetBottom(UiRect& rect, float bottom) {
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

inline void SetWidth(UiRect& rect, float width) {
    rect.SetSizeDelta(Axis::Horizontal, width);
}

inline void SetHeight(UiRect& rect, float height) {
    rect.SetSizeDelta(Axis::Vertical, height);
}

} // namespace Com::Brenmoor::Talvane::UiRectExtensions
