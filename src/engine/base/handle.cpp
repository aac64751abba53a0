/*
 * Gives each tracked object a slot and a serial number, which its handles copy. A handle is live
 * while its slot still holds its serial, so emptying the slot empties them all at once. Slots are
 * reused but serials are not, so an old handle cannot match a new tenant.
 */
#include "engine/base/handle.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::uint64_t kEmptySlot = 0;

struct Slots {
    std::vector<std::uint64_t> serials{kEmptySlot};
    std::vector<std::uint32_t> free;
    std::uint64_t lastSerial = 0;
};

// Never freed: static objects may still test their handles while the process ends.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

// Lets empty handles be tested before the first object exists.
const std::uint64_t* detail::slotSerials = &kEmptySlot;

void detail::ThrowEmptyHandle() { throw std::logic_error("an empty handle was used"); }

Tracked::Tracked() {
    Slots& slots = TheSlots();
    _serial = ++slots.lastSerial;
    if (slots.free.empty()) {
        _slot = static_cast<std::uint32_t>(slots.serials.size());
        slots.serials.push_back(_serial);
        // Growing the vector may move its storage, so the shared pointer is refreshed.
        detail::slotSerials = slots.serials.data();
    } else {
        _slot = slots.free.back();
        slots.free.pop_back();
        slots.serials[_slot] = _serial;
    }
}

void Tracked::Retire() {
    // Allows an early Retire before the destructor's own, without freeing the slot twice.
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    slots.serials[_slot] = kEmptySlot;
    slots.free.push_back(_slot);
}

}  // namespace engine
