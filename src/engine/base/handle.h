#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>

namespace engine {

namespace detail {

/// The serial number of each slot's present tenant, or 0. Slot 0 stays empty; handles without a target point at it.
extern const std::uint64_t* slotSerials;

[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

/// The base of everything a Handle can refer to. For the game's thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False from the moment it is destroyed, although its memory may last until the end of the frame.
    bool IsAlive() const { return detail::slotSerials[_slot] == _serial; }

protected:
    Tracked();
    ~Tracked() { Retire(); }

    /// Empties every handle to this.
    void Retire();

private:
    template <class T>
    friend class Handle;

    std::uint32_t _slot;
    std::uint64_t _serial;
};

/// A reference that reads as empty once its target is destroyed. It is cheap to copy and owns nothing.
///
/// Handles compare by identity, which outlasts the target, so they are safe as keys; they sort in order of creation.
/// Test for emptiness with `if (handle)`. Dereferencing an empty handle throws std::logic_error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (!target) return;
        const Tracked& tracked = *target;
        _target = target;
        _slot = tracked._slot;
        _serial = tracked._serial;
    }
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : _target(other.Get()), _slot(other._slot), _serial(other._serial) {}

    /// Null when empty. Good until the end of the frame.
    T* Get() const { return detail::slotSerials[_slot] == _serial ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `Derived`, or empty when it is none.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    std::uint64_t Serial() const { return _serial; }

    friend bool operator==(const Handle& a, const Handle& b) { return a._serial == b._serial; }
    friend std::strong_ordering operator<=>(const Handle& a, const Handle& b) { return a._serial <=> b._serial; }

    /// A handle whose target has died is empty, yet differs from one that never had any. Ask `if (handle)`.
    friend bool operator==(const Handle&, std::nullptr_t) = delete;

private:
    template <class Other>
    friend class Handle;

    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const noexcept { return handle.Serial(); }
};
