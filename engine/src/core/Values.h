#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/src/core/Ref.h"

namespace engine {

class String : public Object {
public:
    explicit String(std::string text) : m_text(std::move(text)) {}

    const std::string& getValue() const { return m_text; }
    /// The number that the text starts with; 0 when there is none or it is out of range.
    double toDouble() const;
    /// False for "", "0" and "false".
    bool toBool() const;

private:
    std::string m_text;
};

/// A whole or a real number, which remembers which it is.
class Number : public Object {
public:
    template <std::integral T>
    explicit Number(T value) : m_value(static_cast<std::int64_t>(value)) {}
    explicit Number(double value) : m_value(value) {}

    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    std::int64_t toInteger() const;
    double toDouble() const;

private:
    std::variant<std::int64_t, double> m_value;
};

class Bool : public Object {
public:
    explicit Bool(bool value) : m_value(value) {}

    bool getValue() const { return m_value; }

private:
    bool m_value;
};

class Array : public Object {
public:
    void add(Object* element) { m_elements.emplace_back(element); }
    void clear() { m_elements.clear(); }
    /// Null past the end and for an element of another class.
    template <class T = Object>
    T* get(std::size_t index) const {
        return index < size() ? dynamic_cast<T*>(m_elements[index].get()) : nullptr;
    }

    std::size_t size() const { return m_elements.size(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<Ref<Object>> m_elements;
};

/// Objects by name, in the order of their names.
class Dictionary : public Object {
public:
    void set(std::string key, Object* value) { m_entries[std::move(key)] = value; }
    void setString(std::string key, std::string text) { set(std::move(key), makeRef<String>(std::move(text))); }
    void setBool(std::string key, bool value) { set(std::move(key), makeRef<Bool>(value)); }
    void remove(const std::string& key) { m_entries.erase(key); }

    /// Null for a missing key and for a value of another class.
    template <class T = Object>
    T* get(std::string_view key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }
    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    /// Reads a `Bool`, or a `String` by its `toBool`.
    bool getBool(std::string_view key, bool fallback = false) const;

    std::size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::map<std::string, Ref<Object>, std::less<>> m_entries;
};

}  // namespace engine
