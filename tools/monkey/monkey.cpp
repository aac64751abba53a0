/*
 * Plays by weighted random moves and looks after each one for signs of a fault. Play repeats
 * MakeMove, a short wait and Check until the game's clock reaches the end. Most moves are input
 * that a player could give; Approach also teleports the avatar and WinLottery writes the coin
 * balance directly. Moves that act are noted beforehand, so the one that leads to a fault is in
 * the notes when Check, or the game itself, throws.
 */
#include "monkey.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/save.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/queries.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/warp.h"
#include "player/player.h"

namespace {

using Kind = engine::PointerEvent::Kind;

constexpr std::size_t kMovesKept = 30;

/// Random taps find their way out of every screen long before this.
constexpr double kMaxTrappedSec = 600;

/// Buttons that end a game are mostly passed over, or no game would get far.
constexpr int kLeavingOneIn = 12;

double NowSec() { return engine::Time().RealSec(); }

template <class T>
std::vector<Handle<T>> AllRunning() {
    std::vector<Handle<T>> all;
    for (const engine::SceneObject* root : engine::CurrentScene().Roots()) {
        if (!root->IsActive()) continue;
        const std::vector<Handle<T>> below = root->GetComponentsInChildren<T>();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

// While "OpBanner" is up, a game doesn't count as being played yet.
bool IsPlaying() { return GameManager::_this && Player::_this && !engine::Find("OpBanner"); }

/// At home with the start button in reach, or in a game with the avatar under control.
bool IsFree() {
    // If the start button exists, it alone decides: covered by a dialog, say, it means not free,
    // and the tests for a game aren't reached.
    if (const ObjectHandle start = engine::Find("BtnStart")) return ui::TapPoint(*start).has_value();
    // IsPlaying has to come first, since the last test dereferences the joystick.
    return IsPlaying() && !GameManager::_isUI && !Player::_isDead && engine::Time().Scale() > 0 &&
           ui::TapPoint(GameManager::movementJoystick->Owner());
}

}  // namespace

void Monkey::Play(double seconds) {
    // The end is tested only between moves, so a stretch can run over by the length of its last
    // move and wait.
    for (const double endSec = NowSec() + seconds; NowSec() < endSec;) {
        MakeMove();
        // Even a wait of zero runs one frame, so time goes on after a move that found nothing to
        // do and the loop is sure to end.
        _game.Wait(_random.Float(0, 0.6f));
        Check();
    }
}

void Monkey::MakeMove() {
    // The weights add up to 100, the number of tickets. With a smaller sum some tickets would pick
    // no move; with a larger one the last moves would lose their share.
    static constexpr std::pair<void (Monkey::*)(), int> kWeightedMoves[] = {
        {&Monkey::TapButton, 50},  {&Monkey::Approach, 14},  {&Monkey::Walk, 12}, {&Monkey::Drag, 8},
        {&Monkey::TapAnywhere, 5}, {&Monkey::PressKey, 5},   {&Monkey::Idle, 3},  {&Monkey::Type, 1},
        {&Monkey::StayAway, 1},    {&Monkey::WinLottery, 1},
    };
    // Each weight is taken off until the ticket falls below zero: 70 becomes 20 after TapButton, 6
    // after Approach and -6 at Walk, which is the move made.
    int ticket = _random.Int(0, 100);
    for (const auto& [move, percent] : kWeightedMoves) {
        ticket -= percent;
        if (ticket < 0) return (this->*move)();
    }
}

void Monkey::Note(std::string move) {
    // Drops the oldest, so that the notes hold the last 30 moves however long the run is.
    if (_moves.size() == kMovesKept) _moves.pop_front();
    _moves.push_back(fmt::format("{:.1f} s: {}", NowSec(), move));
}

void Monkey::Check() {
    // Warnings returns only what is new since the last call, so a fault is pinned to the latest
    // move.
    if (const auto warnings = _game.Warnings(); !warnings.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(warnings, "\n")));
    }
    for (const char* balance : {"coin", "gem"}) {
        if (Com::LoadLocalInt(balance) < 0)
            throw std::runtime_error(fmt::format("The {} balance is negative", balance));
    }
    for (const CharacterInfo& character : _game.Characters()) {
        // One NaN or infinite coordinate is enough to make the length so, which saves testing all
        // three.
        if (!std::isfinite(glm::length(character.position))) throw std::runtime_error(character.name + " is nowhere");
    }

    // Copied, not added up, because the game does the counting.
    _tally.warps = Warp::_nowWarpCount;
    // There is nothing to compare with at the first check, when _scene is still empty. Later each
    // difference adds 1; a change that is undone between two checks goes unnoticed.
    if (!_scene.empty()) {
        _tally.sceneChanges += _game.Scene() != _scene;
        _tally.languageChanges += Com::_isEn != _isEnglish;
    }
    _scene = _game.Scene();
    _isEnglish = Com::_isEn;

    // Every free moment found by a check starts the count again. StayAway's long absences don't
    // add to it, since Skip moves only the calendar.
    if (IsFree()) _lastFreeSec = NowSec();
    if (NowSec() - _lastFreeSec > kMaxTrappedSec) throw std::runtime_error("There is no way out of this screen");
}

void Monkey::TapButton() {
    // A list's many cells count as one button, so that its close button has a fair chance.
    std::map<std::string, std::vector<Vec2>> pointsByPath;
    for (const Handle<ui::Button>& button : AllRunning<ui::Button>()) {
        // Buttons that can't be reached at the moment are left out.
        if (const auto point = ui::TapPoint(button->Owner())) pointsByPath[button->Owner().Path()].push_back(*point);
    }
    if (pointsByPath.empty()) return;

    // The path is drawn first and one of its points afterwards: with 40 cells on one path and a
    // close button on another, each path has a chance of 1 in 2. The map's sorted order helps the
    // same seed make the same choice.
    const auto& [path, points] =
        *std::next(pointsByPath.begin(), _random.Int(0, static_cast<int>(pointsByPath.size())));
    // Lets the tap through for one value in 12; otherwise the move ends without a tap or a note.
    if (path.ends_with("BtnRetire") && _random.Int(0, kLeavingOneIn) != 0) return;
    const Vec2 point = Pick(points);
    Note(fmt::format("tap {} at {:.0f}, {:.0f}", path, point.x, point.y));
    _game.Pointer(Kind::Down, point);
    _game.Pointer(Kind::Up, point);
}

Vec2 Monkey::AnyPixel() {
    const Vec2 screen = engine::ScreenSize();
    const float x = _random.Float(0, screen.x);
    return {x, _random.Float(0, screen.y)};
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPixel();
    Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    _game.Pointer(Kind::Down, point);
    _game.Pointer(Kind::Up, point);
}

void Monkey::Drag() {
    constexpr int kSteps = 6;
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    _game.Pointer(Kind::Down, from);
    // The last step has a weight of exactly 1, so the finger is already at the end point when it
    // lifts. With one frame an event, the whole drag takes 8 frames.
    for (int step = 1; step <= kSteps; ++step) _game.Pointer(Kind::Move, glm::mix(from, to, 1.0f * step / kSteps));
    _game.Pointer(Kind::Up, to);
}

void Monkey::Walk() {
    if (!IsPlaying()) return;
    const float angle = _random.Float(0, 2 * engine::kPi);
    const bool letsGo = _random.Int(0, 3) == 0;
    Note(letsGo ? "let go of the stick" : "push the stick");
    // Sine and cosine give a tilt of length 1 in any direction, with angle 0 straight up. The
    // stick is let go one time in three; otherwise the push outlasts this move.
    _game.Stick(letsGo ? Vec2(0) : Vec2(std::sin(angle), std::cos(angle)));
}

// Left to itself the monkey would hardly ever touch anything.
void Monkey::Approach() {
    // IsFree is also true at home, where there is no avatar to move, hence the second test.
    if (!IsFree() || !IsPlaying()) return;
    std::map<std::string, ObjectHandle> thingsByName;
    for (const Handle<engine::RigidBody>& body : AllRunning<engine::RigidBody>()) {
        // The avatar's own bodies are left out. Things of one name share an entry, the last one
        // found, so a crowd of equals is no likelier to be picked than a single thing.
        if (!body->Owner().IsWithin(*Player::_m)) thingsByName[body->Owner().Name()] = body->Owner();
    }
    if (thingsByName.empty()) return;
    const auto& [name, thing] = *std::next(thingsByName.begin(), _random.Int(0, static_cast<int>(thingsByName.size())));

    const float yawDeg = _random.Float(0, 360);
    Note("walk into " + name);
    // The offset turns with the yaw, so the avatar faces the thing from 2 units away, slightly
    // raised: at yaw 0 it stands at (0, 0.1, -2) from it. Pushing the stick forward then leads
    // into it.
    _game.Teleport(thing->Position() + engine::FromEuler({0, yawDeg, 0}) * Vec3(0, 0.1f, -2), yawDeg);
    _game.Stick({0, 0.6f});
    _game.Wait(0.6);
    // The game may have ended during the wait, and Stick throws when there is no joystick.
    if (IsPlaying()) _game.Stick(Vec2(0));
    // Tries one of three spots at 72% of the height; on 1280 by 720 they are at x 448, 640 or 832
    // and y 518. Whatever is hit there is tapped at its own tap point, not at the spot.
    if (const auto offer =
            ui::HitTest(Vec2(engine::ScreenSize()) * Vec2(Pick(std::array{0.35f, 0.5f, 0.65f}), 0.72f))) {
        if (const auto point = ui::TapPoint(*offer)) {
            Note("tap " + offer->Path());
            _game.Pointer(Kind::Down, *point);
            _game.Pointer(Kind::Up, *point);
        }
    }
}

void Monkey::PressKey() {
    constexpr std::string_view kKeys[] = {"w",    "a",     "s",  "d",    "q",      "e",
                                          "left", "right", "up", "down", "return", "backspace"};
    const std::string_view key = Pick(kKeys);
    Note(fmt::format("press {}", key));
    _game.Key(key, true);
    // Holds the key for up to a second, so that the game sees it down for several frames.
    _game.Wait(_random.Float(0, 1));
    _game.Key(key, false);
}

void Monkey::Type() {
    // Besides a plain name, these bring in markup, letters beyond ASCII, a lone space, and
    // separators, quotes and a backslash that careless storing or sending would garble.
    constexpr std::string_view kTexts[] = {"Mia", "<size=999>", "あおい", " ", "a&b=c%", "'\"\\"};
    const std::string_view text = Pick(kTexts);
    Note(fmt::format("type {}", text));
    _game.Type(std::string(text));
}

void Monkey::StayAway() {
    // The longest is 25 hours, so it always carries the calendar into another day.
    const double seconds = Pick(std::array{5.0, 200.0, 90'000.0});
    Note(fmt::format("stay away for {} s", seconds));
    ++_tally.suspensions;
    _game.Suspend();
    // Has to fall between Suspend and Resume, so that the game finds the time gone when it comes
    // back. No frame runs meanwhile.
    _game.Skip(seconds);
    _game.Resume();
}

// Rich and poor by turns, so that it meets both sides of every price.
void Monkey::WinLottery() {
    // None of these is negative, so a negative balance found by Check comes from the game's own
    // sums.
    const int coins = Pick(std::array{0, 49, 300, 100'000});
    Note(fmt::format("have {} coins", coins));
    Com::SaveLocalInt("coin", coins);
}

void Monkey::Idle() {
    Note("idle");
    // Between 30 and 240 frames without new input, though a stick pushed earlier may still be
    // held.
    _game.Wait(_random.Float(1, 8));
}
