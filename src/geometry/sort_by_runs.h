#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace clipora {

// How many values SortByRuns sorts by insertion.
constexpr std::size_t FEW_TO_SORT = 32;

// Sorts values that come in long runs already in order, or in reverse order, as the
// points and edges of a ring do along each stretch of it that runs one way: the runs are
// found in one pass and merged, a convex ring's two in one more, where a general sort
// would compare each value about log n times. Stable within each run; a run in reverse
// order with equal values in it has those reversed, and a few values are sorted stably.
template <typename T, typename Less>
void SortByRuns(std::span<T> values, Less less)
{
    // A few values, as of most pieces of a result, sort in place by insertion in fewer
    // steps than the runs' two lists take to allocate.
    if (values.size() <= FEW_TO_SORT) {
        for (std::size_t k = 1; k < values.size(); ++k) {
            T value = std::move(values[k]);
            std::size_t at = k;
            for (; at > 0 && less(value, values[at - 1]); --at)
                values[at] = std::move(values[at - 1]);
            values[at] = std::move(value);
        }
        return;
    }
    // Every run but the last holds two values at least: its bounds are sized once.
    std::vector<std::size_t> runs;
    runs.reserve(values.size() / 2 + 2);
    runs.push_back(0);
    int heading = 0;  // +1 ascending, -1 descending, 0 not yet known
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        const int step = less(values[k], values[k + 1]) ? 1 : less(values[k + 1], values[k]) ? -1 : 0;
        if (step == 0 || step == heading || heading == 0) {
            heading = heading == 0 ? step : heading;
            continue;
        }
        runs.push_back(k + 1);
        heading = 0;
    }
    runs.push_back(values.size());
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(runs[r]);
        const auto last = values.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]);
        if (!std::is_sorted(first, last, less))
            std::reverse(first, last);
    }
    if (runs.size() <= 2)
        return;
    // Neighbouring runs merged level by level, between the values and one buffer.
    std::vector<T> buffer(values.size());
    std::span<T> from = values;
    std::span<T> to = buffer;
    // A level's run bounds are written over the ones it has read: bound k of the merged
    // level is bound 2k of the last.
    while (runs.size() > 2) {
        std::size_t merged = 1;
        std::size_t r = 0;
        for (; r + 2 < runs.size(); r += 2) {
            std::merge(from.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                       from.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                       from.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                       from.begin() + static_cast<std::ptrdiff_t>(runs[r + 2]),
                       to.begin() + static_cast<std::ptrdiff_t>(runs[r]), less);
            runs[merged++] = runs[r + 2];
        }
        if (r + 1 < runs.size()) {
            std::copy(from.begin() + static_cast<std::ptrdiff_t>(runs[r]), from.end(),
                      to.begin() + static_cast<std::ptrdiff_t>(runs[r]));
            runs[merged++] = runs.back();
        }
        runs.resize(merged);
        std::swap(from, to);
    }
    if (from.data() != values.data())
        std::copy(from.begin(), from.end(), values.begin());
}

}  // namespace clipora
