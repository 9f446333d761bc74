#pragma once

#include <algorithm>
#include <vector>

namespace qv {

/// The read-only face of a bag of pointers.
template <class T>
class QVImmutableBag {
public:
    virtual ~QVImmutableBag() = default;

    /// Null for an index that holds no element.
    virtual T get(int index) const = 0;
    virtual int getCapacity() const = 0;
    virtual int size() const = 0;
    virtual bool isEmpty() const = 0;

    /// For range loops that do not change the bag.
    virtual const T* begin() const = 0;
    const T* end() const { return begin() + size(); }
};

/// A growable array of pointers. It neither owns nor holds what they point at.
template <class T>
class QVBag : public QVImmutableBag<T> {
public:
    static constexpr int kDefaultCapacity = 20;

    explicit QVBag(int capacity = kDefaultCapacity) { init(capacity); }

    /// Empties the bag and gives it that capacity.
    void init(int capacity) {
        clear();
        grow(capacity);
    }

    T get(int index) const override { return holdsIndex(index) ? m_items[index] : nullptr; }
    int getCapacity() const override { return m_capacity; }
    int size() const override { return static_cast<int>(m_items.size()); }
    bool isEmpty() const override { return m_items.empty(); }
    const T* begin() const override { return m_items.data(); }
    bool contains(T element) const { return indexOf(element) >= 0; }

    void add(T element) {
        if (size() == m_capacity) grow();
        m_items.push_back(element);
    }

    void addAll(const QVImmutableBag<T>& other) {
        for (int i = 0, count = other.size(); i < count; ++i) add(other.get(i));
    }

    /// Takes an element out and keeps the others in order. Null for an index that holds no element.
    T removeWithRepositionning(int index) {
        T element = get(index);
        if (holdsIndex(index)) m_items.erase(m_items.begin() + index);
        return element;
    }

    /// False when the element is not in the bag.
    bool removeWithRepositionning(T element) {
        const int index = indexOf(element);
        removeWithRepositionning(index);
        return index >= 0;
    }

    void clear() { m_items.clear(); }

    /// Deletes every element, for a bag whose user is their sole owner. Never for counted objects.
    void deleteData() {
        for (T element : m_items) delete element;
        clear();
    }

    void grow() { grow(m_capacity * 3 / 2 + 1); }

    void grow(int capacity) {
        m_capacity = std::max(capacity, size());
        m_items.reserve(m_capacity);
    }

protected:
    bool holdsIndex(int index) const { return index >= 0 && index < size(); }

    /// -1 when the element is not in the bag.
    int indexOf(T element) const {
        const auto found = std::ranges::find(m_items, element);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

    std::vector<T> m_items;

private:
    int m_capacity = 0;
};

}  // namespace qv
