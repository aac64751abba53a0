#pragma once

#include <span>

/// What a character is, and what it rides. Tables name a flag by its `CharaKind::Flag`.
struct CharaKind {
    using Flag = bool CharaKind::*;

    /// Whether one of `flags` is set. Null ones, as in a table's unused columns, are passed over.
    bool IsAny(std::span<const Flag> flags) const;

    /// Derives the size class from the species.
    void SetIsLargeMini();

    /// One of the four students' models, as opposed to the frogman or a town figure.
    bool IsStudent() const { return _isHuman && !_isFrogMan && !_isHumalLowPoly; }

    bool _isPlayer = false;
    bool _isHuman = false;
    bool _isMale = false;
    bool _isGirl = false;

    // clang-format off
    bool _isAoi = false, _isTaichi = false, _isHonoka = false, _isSatomi = false;
    bool _isHumalLowPoly = false, _isPiero = false, _isFrogMan = false;
    bool _isPolice = false, _isAstronaut = false, _isClown = false, _isProfessor = false;

    bool _isLarge = false, _isMini = false;
    bool _isPanda = false, _isBear = false, _isTurtle = false, _isCamel = false, _isBuffalo = false;
    bool _isCattle = false, _isChick = false, _isChicken = false, _isDeer = false, _isGoat = false;
    bool _isHorse = false, _isElephant = false, _isLeopard = false, _isPenguin = false, _isPig = false;
    bool _isRabbit = false, _isRhino = false, _isSheep = false, _isTiger = false, _isWolf = false;
    bool _isZebra = false, _isHipo = false, _isRacoon = false, _isGiraffe = false;
    bool _isOotokage = false;  ///< Komodo dragon.
    bool _isWani = false;      ///< Crocodile.
    bool _isAhiru = false;     ///< Goose.
    bool _isTucano = false;    ///< Toucan.
    bool _isInosisi = false;   ///< Boar.

    bool _isBike = false, _isBus = false, _isHeri = false, _isPatoCar = false, _isAmbulance = false;
    bool _isCar = false, _isNormalCar = false, _isTank = false, _isCardboardBox = false;

    bool _isKoteiChara = false;  ///< Part of a set piece, and never culled.
    bool _isBoss = false, _isYandere = false, _isOchimusya = false;
    // clang-format on
};
