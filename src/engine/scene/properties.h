#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A tree of settings from a YAML or JSON text: nothing, one value, a list, or a map that keeps its order.
class Properties {
public:
    /// Throws std::runtime_error for a text that is neither.
    static Properties Parse(const std::string& text);

    static Properties Value(std::string text);

    /// Adds an item, which makes this a list or a map.
    void Append(Properties item);
    void Append(std::string key, Properties item);

    /// False for what a missing key gives.
    explicit operator bool() const { return _kind != Kind::Nothing; }
    bool IsValue() const { return _kind == Kind::Value; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const Properties& operator[](std::string_view key) const;

    /// The items of a list or the values of a map.
    const std::vector<Properties>& Items() const;

    /// What this is called in the map that holds it.
    const std::string& Key() const { return _key; }

    /// This as a bool, int, float, std::string, Vec2, Vec3 or Vec4; throws std::runtime_error when it is no such thing.
    /// One number fills a whole vector. A Vec4, being a Color, may lack its alpha or be "#RRGGBB" or "#RRGGBBAA".
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Properties& value = (*this)[key];
        return value ? value.As<T>() : fallback;
    }
    std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }

    /// Replaces this with `other`, except that two maps are merged key by key.
    void Merge(const Properties& other);

private:
    enum class Kind { Nothing, Value, List, Map };

    template <class Node>
    static Properties FromNode(const Node& node);

    template <class Number>
    Number AsNumber() const;

    template <class Vector>
    Vector AsVector() const;

    std::vector<Properties>& OwnItems();

    [[noreturn]] void Refuse(std::string_view expected) const;

    Kind _kind = Kind::Nothing;
    std::string _key;
    std::string _value;
    std::shared_ptr<std::vector<Properties>> _items;  ///< Shared between copies until one of them changes. May be null.
};

// clang-format off
template <> bool Properties::As<bool>() const;
template <> int Properties::As<int>() const;
template <> float Properties::As<float>() const;
template <> std::string Properties::As<std::string>() const;
template <> Vec2 Properties::As<Vec2>() const;
template <> Vec3 Properties::As<Vec3>() const;
template <> Vec4 Properties::As<Vec4>() const;
// clang-format on

}  // namespace engine
