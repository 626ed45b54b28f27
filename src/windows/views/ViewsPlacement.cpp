// ViewsPlacement: the largest free part beside main, and the frame within it.
#include "windows/views/ViewsPlacement.h"

#include <algorithm>
#include <array>

namespace {

// An invalid part, as when main touches or passes the screen's edge on that side, counts as area
// 0; the product is taken in long long, so width times height cannot overflow int.
long long areaOf(const QRect& part) {
    return part.isValid() ? static_cast<long long>(part.width()) * part.height() : 0;
}

// frame's size within part, its top-left moved toward main's level and clamped into part.
QRect within(const QRect& part, QSize size, QPoint toward) {
    // Needs size to fit inside part, or the clamp's upper bound falls below its lower one;
    // placeViews only calls this with a size bounded to a part that already holds least.
    const int left = std::clamp(toward.x(), part.left(), part.right() + 1 - size.width());
    const int top = std::clamp(toward.y(), part.top(), part.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

} // namespace

QRect placeViews(const QRect& screen, const QRect& main, QSize wanted, QSize least) {
    const QRect free = screen;
    const std::array<QRect, 4> parts{
        QRect(QPoint(main.right() + 1, free.top()), free.bottomRight()),
        QRect(free.topLeft(), QPoint(main.left() - 1, free.bottom())),
        QRect(QPoint(free.left(), main.bottom() + 1), free.bottomRight()),
        QRect(free.topLeft(), QPoint(free.right(), main.top() - 1))};
    const QRect* best = &parts[0];
    // Strict greater-than keeps the earlier part on a tie, which gives the right, left, below,
    // above order among equals.
    for (const QRect& part : parts)
        if (areaOf(part) > areaOf(*best))
            best = &part;
    const QRect& part = *best;
    if (!part.isValid() || part.width() < least.width() || part.height() < least.height())
        return {screen.right() + 1 - least.width(), screen.bottom() + 1 - least.height(),
                least.width(), least.height()};
    const QSize size = wanted.boundedTo(part.size()).expandedTo(least);
    return within(part, size, main.topLeft());
}
