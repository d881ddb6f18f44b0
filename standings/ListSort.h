// The platform list's quicksort. It is not stable, and the order it leaves among equal
// items is part of the standings (tied clubs), so it follows the original step by step.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace talvernix {

// Sorts a list of owning or raw pointers (as the platform list holds pointers).
// compare(const E& a, const E& b) < 0 when a comes first, > 0 when b comes first.
template <typename Ptr, typename Compare>
void listSort(std::vector<Ptr>& items, Compare compare) {
  if (items.size() < 2) return;
  auto at = [&](int k) -> const auto& {
    return *items[static_cast<size_t>(k)];
  };
  auto quickSort = [&](auto& self, int left, int right) -> void {
    do {
      int i = left;
      int j = right;
      // The pivot is the item, not the position: exchanges below may move it.
      const auto* pivot = &at((left + right) / 2);
      do {
        while (compare(at(i), *pivot) < 0) ++i;
        while (compare(at(j), *pivot) > 0) --j;
        if (i <= j) {
          if (i != j) std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
          ++i;
          --j;
        }
      } while (i <= j);
      if (left < j) self(self, left, j);
      left = i;
    } while (left < right);
  };
  quickSort(quickSort, 0, static_cast<int>(items.size()) - 1);
}

}  // namespace talvernix
