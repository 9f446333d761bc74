#pragma once

#include <utility>

#include "framework/src/types/QVBag.h"

namespace plumeo {

template <class T>
using ImmutableBag = qv::QVImmutableBag<T>;

/// The framework's growable array of pointers, with a quick removal that gives up the order.
/// It neither owns nor holds what its elements point at.
template <class T>
class Bag : public qv::QVBag<T> {
public:
    using qv::QVBag<T>::QVBag;

    /// Takes an element out and moves the last one into its place. Null for an index that holds no element.
    T remove(int index) {
        if (!this->holdsIndex(index)) return nullptr;
        T element = std::exchange(this->m_items[index], this->m_items.back());
        this->m_items.pop_back();
        return element;
    }
    /// False when the element is not in the bag.
    bool remove(T element) {
        const int index = this->indexOf(element);
        remove(index);
        return index >= 0;
    }
};

}  // namespace plumeo
