#pragma once

#include <string>
#include <vector>

#include "playthroughs/play_fixture.h"

// The tour earns every quest as a player would. It never reports a key itself, but it does take short cuts: it
// teleports, spawns whom it needs, presets long counters to one short, and cannot be hurt. --gtest_random_seed
// gives it other luck.

class Tourist;

inline constexpr const char* kAoi = "Students/Aoi/Models Rigform/f02_blazer_000_l";
inline constexpr const char* kHonoka = "Students/Honoka/Models Rigform/f01_blazer_000_l";
inline constexpr const char* kSatomi = "Students/Satomi/Models Rigform/f05_blazer_000_l";
inline constexpr const char* kTaichi = "Students/Taichi/Models Rigform/m01_blazer_000_l";

/// Something to do, and the quests that it clears.
struct Stop {
    std::vector<std::string> quests;
    std::function<void(Tourist&)> play;

    /// Where chance has a say, `play` is repeated up to this often.
    int tries = 1;
};

/// A process of its own with a new save, which begins in the home scene.
struct Leg {
    enum class Start { Home, Game, GameWithoutCrowds };

    std::string name;
    Start start;
    std::vector<Stop> stops;
};

class Tourist : public PlayTest {
public:
    using GameTest::Game;
    using GameTest::Shows;
    using GameTest::Store;
    using GameTest::TapCell;

    /// Starts a game, in which nothing hurts.
    void GoToSchool();

    /// Buys a row of the shop's list `tab`, and so puts it on.
    void Buy(std::string_view tab, int row);

    void Punch(ObjectHandle thing);

    /// Takes a fighter down to its last hit point, and punches it.
    void Defeat(Handle<NPC> fighter);

    /// Puts a stored counter one short of `goal`, which must leave `quest` open.
    void PresetOneShort(std::string_view counter, int goal, std::string_view quest);

    /// Another each time, for what has to be found by trial.
    float NextRange();

protected:
    void Travel(const Leg& leg);

private:
    void Arrive(Leg::Start start);
    void Visit(const Stop& stop);

    int _rangeCount = 0;
};

/// The catalogue's keys that start with `prefix`.
std::vector<std::string> QuestKeys(std::string_view prefix = {});

std::vector<Leg> PlaceLegs();
std::vector<Leg> ThingLegs();
std::vector<Leg> CharacterLegs();
std::vector<Leg> MotionLegs();
std::vector<Leg> AvatarLegs();
std::vector<Leg> CounterLegs();
