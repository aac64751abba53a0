#pragma once

#include <deque>
#include <string>

#include "driver/driver.h"
#include "engine/base/random.h"

/// What the moves have led to, so that a run shows which parts of the game it reached.
struct MonkeyTally {
    int warps = 0;
    int sceneChanges = 0;
    int languageChanges = 0;
    int suspensions = 0;
};

/// Plays at random, and checks after every move that the game is still sound.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Throws std::runtime_error at the first fault.
    void Play(double seconds);

    /// Oldest first.
    const std::deque<std::string>& LatestMoves() const { return _moves; }

    const MonkeyTally& Tally() const { return _tally; }

private:
    void MakeMove();
    void Note(std::string move);
    void Check();

    void TapButton();
    void TapAnywhere();
    void Drag();
    void Walk();
    void Approach();
    void PressKey();
    void Type();
    void StayAway();
    void WinLottery();
    void Idle();

    engine::Vec2 AnyPixel();

    template <class List>
    const auto& Pick(const List& list) {
        return list[_random.Int(0, static_cast<int>(std::size(list)))];
    }

    Driver& _game;
    engine::RandomSource _random;  ///< Its own, so that the game's chance depends on the moves alone.
    double _lastFreeSec = 0;
    std::deque<std::string> _moves;
    MonkeyTally _tally;
    std::string _scene;
    bool _isEnglish = false;
};
