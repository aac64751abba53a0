/*
 * Hands out speech lines from four shuffled pools, one general and three for animals, boys and
 * girls. Init fills and shuffles them; GetRandomSerifu does so itself on first use.
 */
#include "npc/serifu.h"

#include "core/random.h"
#include "core/save.h"

namespace Serifu {
namespace {

constexpr int kFirstDayOfExtraLine = 4;
constexpr Localized kExtraLine{"I find Menma!", "メンマみーーーつけた！！！"};

struct Pool {
    std::vector<Localized> lines;
    std::size_t next = 0;

    // Wraps round to the first line after the last. The pool must not be empty, as the size is the
    // divisor.
    std::string Take() { return lines[next++ % lines.size()].Get(); }
};

Pool _serifuArray, _serifuArray_animal, _serifuArray_boy, _serifuArray_girl;

Pool Fresh(std::span<const Localized> lines) { return {{lines.begin(), lines.end()}}; }

}  // namespace

void Init() {
    _serifuArray = Fresh(GeneralLines());
    _serifuArray_animal = Fresh(AnimalLines());
    _serifuArray_boy = Fresh(BoyLines());
    _serifuArray_girl = Fresh(GirlLines());
    if (Com::LoadLocalInt("toukouCount") >= kFirstDayOfExtraLine) _serifuArray.lines.push_back(kExtraLine);

    for (Pool* pool : {&_serifuArray, &_serifuArray_animal, &_serifuArray_boy, &_serifuArray_girl}) {
        Com::ShufflStringArray(pool->lines);
    }
}

std::string GetRandomSerifu(bool isAnimal, bool isBoy) {
    if (_serifuArray.lines.empty()) Init();
    Pool& own = isAnimal ? _serifuArray_animal : isBoy ? _serifuArray_boy : _serifuArray_girl;
    const float share = static_cast<float>(own.lines.size()) / static_cast<float>(_serifuArray.lines.size());
    // With 20 own lines against 100 general ones, about one call in five takes an own line. The
    // bound on `next` keeps an own pool from repeating, after which general lines take over, and
    // also keeps Take away from an empty one.
    return Chance(share) && own.next + 1 < own.lines.size() ? own.Take() : _serifuArray.Take();
}

}  // namespace Serifu
