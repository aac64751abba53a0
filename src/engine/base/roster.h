#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one type, in the order they joined. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    /// Searches from the back, as the young die first and a scene is torn down in reverse.
    void Remove(T& member) { _members.erase(std::find(_members.rbegin(), _members.rend(), &member).base() - 1); }

    /// The oldest member, or null.
    T* First() const { return _members.empty() ? nullptr : _members.front(); }

    // Not to be walked while game code runs.
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

}  // namespace engine
