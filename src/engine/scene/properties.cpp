/*
 * Turns YAML text into a tree of settings and turns its leaves into typed values on demand. Parse
 * walks the YAML nodes once; after that numbers and flags stay text until As converts them, so a
 * bad value shows up only when it is read. Copies of a tree share their items, and every change to
 * a list goes through OwnItems, which first makes the list this copy's own.
 */
#include "engine/scene/properties.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {

template <class Node>
Properties Properties::FromNode(const Node& node) {
    // A null node matches none of the branches and stays Nothing, so a YAML key without a value
    // reads like a missing key and Get gives its fallback.
    Properties result;
    if (node.IsScalar()) {
        result._kind = Kind::Value;
        result._value = node.Scalar();
    } else if (node.IsSequence()) {
        result._kind = Kind::List;
        for (const YAML::Node& item : node) result.OwnItems().push_back(FromNode(item));
    } else if (node.IsMap()) {
        result._kind = Kind::Map;
        for (const auto& entry : node)
            result.OwnItems().emplace_back(FromNode(entry.second))._key = entry.first.Scalar();
    }
    return result;
}

Properties Properties::Parse(const std::string& text) { return FromNode(YAML::Load(text)); }

Properties Properties::Value(std::string text) {
    Properties result;
    result._kind = Kind::Value;
    result._value = std::move(text);
    return result;
}

void Properties::Append(Properties item) {
    _kind = Kind::List;
    OwnItems().push_back(std::move(item));
}

void Properties::Append(std::string key, Properties item) {
    _kind = Kind::Map;
    OwnItems().emplace_back(std::move(item))._key = std::move(key);
}

// A linear search, so of two equal keys the first wins. A miss gives a shared empty tree, which
// lets lookups be chained without checks.
const Properties& Properties::operator[](std::string_view key) const {
    static const Properties nothing;
    const auto item = std::ranges::find(Items(), key, &Properties::_key);
    return item == Items().end() ? nothing : *item;
}

// {a: 1, b: 2} merged with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. Lists are replaced whole, and an
// empty `other` changes nothing.
void Properties::Merge(const Properties& other) {
    if (!other) return;
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    std::vector<Properties>& items = OwnItems();
    for (const Properties& item : other.Items()) {
        const auto own = std::ranges::find(items, item._key, &Properties::_key);
        own == items.end() ? items.push_back(item) : own->Merge(item);
    }
}

const std::vector<Properties>& Properties::Items() const {
    static const std::vector<Properties> none;
    return _items ? *_items : none;
}

std::vector<Properties>& Properties::OwnItems() {
    // The count is 0 before the first item and above 1 while copies share the list; both need a
    // new vector. The copy is shallow: nested items go on sharing theirs until they are changed in
    // turn.
    if (_items.use_count() != 1) _items = std::make_shared<std::vector<Properties>>(Items());
    return *_items;
}

void Properties::Refuse(std::string_view expected) const {
    throw std::runtime_error(fmt::format("\"{}: {}\" should be {}", _key, _value, expected));
}

template <class Number>
Number Properties::AsNumber() const {
    Number number{};
    const char* end = _value.data() + _value.size();
    const auto [stop, error] = std::from_chars(_value.data(), end, number);
    // The whole text must be used up: "12px" stops at "p" and is refused, and so is an empty text.
    if (error != std::errc() || stop != end) Refuse("a number");
    return number;
}

template <class Vector>
Vector Properties::AsVector() const {
    if (IsValue()) return Vector(AsNumber<float>());
    if (std::ssize(Items()) != Vector::length()) Refuse(fmt::format("a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = Items()[i].AsNumber<float>();
    return vector;
}

template <>
bool Properties::As<bool>() const {
    if (_value != "true" && _value != "false") Refuse("true or false");
    return _value == "true";
}

template <>
int Properties::As<int>() const {
    return AsNumber<int>();
}

template <>
float Properties::As<float>() const {
    return AsNumber<float>();
}

template <>
std::string Properties::As<std::string>() const {
    if (!IsValue()) Refuse("a text");
    return _value;
}

template <>
Vec2 Properties::As<Vec2>() const {
    return AsVector<Vec2>();
}

template <>
Vec3 Properties::As<Vec3>() const {
    return AsVector<Vec3>();
}

template <>
Vec4 Properties::As<Vec4>() const {
    // Three numbers are a colour without alpha, which becomes opaque: [1, 0, 0] gives (1, 0, 0,
    // 1).
    if (Items().size() == 3) return {AsVector<Vec3>(), 1};
    if (!_value.starts_with('#')) return AsVector<Vec4>();

    const std::string_view digits = std::string_view(_value).substr(1);
    std::uint32_t hex = 0;
    const char* stop = std::from_chars(digits.begin(), digits.end(), hex, 16).ptr;
    if (stop != digits.end() || (digits.size() != 6 && digits.size() != 8)) Refuse("#RRGGBB or #RRGGBBAA");
    // Eight digits hold the alpha in the lowest byte: "#FF000080" gives the colour 0xFF0000 and
    // the alpha 128 / 255, about 0.5.
    return digits.size() == 6 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
}

}  // namespace engine
