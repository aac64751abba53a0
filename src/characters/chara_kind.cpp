/*
 * Tests several flags at once through member pointers, and works out the two size flags from the
 * species flags.
 */
#include "characters/chara_kind.h"

#include <algorithm>

bool CharaKind::IsAny(std::span<const Flag> flags) const {
    return std::ranges::any_of(flags, [this](Flag flag) { return flag && this->*flag; });
}

// A species in neither list, such as _isPanda or _isGiraffe, ends with both flags false.
void CharaKind::SetIsLargeMini() {
    _isLarge =
        _isBear || _isCamel || _isBuffalo || _isCattle || _isWani || _isHorse || _isElephant || _isRhino || _isZebra;
    _isMini = _isTurtle || _isChick || _isChicken || _isPenguin || _isPig || _isRabbit || _isAhiru || _isTucano;
}
