// The growable lists of the foundation services, indexed from 1 to Size(). The template
// is the stand-in's way of making the two list classes; the contract gives only those.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

template <class Element>
class VELListVal {
public:
  VELListVal() = default;

  // Adds a copy of the element at the end.
  void Append(const Element& element) { _elements.push_back(element); }
  int Size() const noexcept { return static_cast<int>(_elements.size()); }

  // The element at position 1 to Size().
  Element& operator[](int position) { return _elements[Checked(position)]; }
  const Element& operator[](int position) const { return _elements[Checked(position)]; }

private:
  std::size_t Checked(int position) const {
    if (position < 1 || position > Size()) {
      std::fprintf(stderr, "VELListVal: position %d outside 1..%d\n", position, Size());
      std::abort();
    }
    return static_cast<std::size_t>(position - 1);
  }

  std::vector<Element> _elements;
};
