// game/core/ProfileList.h
// A list member of a stored record, kept the way the save file holds it: the elements, the
// capacity of the array behind them (slots past the elements are stored as nulls) and the
// list's change counter. A list can also be absent (a null reference): it then reads as empty,
// is stored as null, and becomes a real list with its first Add. A slot among the elements may
// be null too (the file says so): it reads as a default element until mended, and is stored as
// null again while it is one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

template <class T>
class ProfileList {
public:
    ProfileList() = default;

    /// An absent list: what a record holds before anyone creates the list.
    static ProfileList null() {
        ProfileList list;
        list.m_null = true;
        return list;
    }
    /// A list as read from a file; `capacity` is at least the number of elements, `nullSlots`
    /// (ascending) the elements that are null.
    static ProfileList restored(std::vector<T> items, std::int32_t capacity, std::int32_t version,
                                std::vector<std::size_t> nullSlots = {}) {
        ProfileList list;
        list.m_items = std::move(items);
        list.m_nullSlots = std::move(nullSlots);
        list.m_capacity = capacity;
        list.m_version = version;
        return list;
    }

    bool isNull() const { return m_null; }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    const std::vector<T>& items() const { return m_items; }

    /// Appends; the capacity grows as the platform's list grows (0, 4, then doubling) and the
    /// change counter counts the Add, so a list built here is stored like one built there.
    void push_back(T item) {
        m_null = false;
        if (m_items.size() == static_cast<std::size_t>(m_capacity)) {
            m_capacity = m_capacity == 0 ? 4 : m_capacity * 2;
        }
        m_items.push_back(std::move(item));
        ++m_version;
    }

    /// Appends a null element, as an Add(null) would.
    void pushNull() {
        push_back(T{});
        m_nullSlots.push_back(m_items.size() - 1);
    }
    /// Whether element `i` is null; it then reads as a default element.
    bool isNullAt(std::size_t i) const {
        return std::binary_search(m_nullSlots.begin(), m_nullSlots.end(), i);
    }
    /// The null elements, ascending.
    const std::vector<std::size_t>& nullSlots() const { return m_nullSlots; }
    /// Puts `item` in the null slot `i`; the capacity and the change counter stay as they are.
    void mend(std::size_t i, T item) {
        m_items[i] = std::move(item);
        m_nullSlots.erase(std::remove(m_nullSlots.begin(), m_nullSlots.end(), i),
                          m_nullSlots.end());
    }

    std::int32_t capacity() const { return m_capacity; }
    std::int32_t version() const { return m_version; }

    bool operator==(const ProfileList&) const = default;

private:
    std::vector<T> m_items;
    std::int32_t m_capacity = 0;
    std::int32_t m_version = 0;
    std::vector<std::size_t> m_nullSlots;
    bool m_null = false;
};

}  // namespace game
