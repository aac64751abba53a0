#pragma once

#include "engine/ui/queries.h"
#include "player/player.h"
#include "playthroughs/play_fixture.h"

/// A game on the empty sports ground.
class PlayerTest : public PlayTest {
protected:
    static constexpr std::string_view kBoy = "Students/Taichi/Models Rigform/m01_blazer_000_l";

    /// The first game, or a new one in place of the last. An empty `model` is the default avatar.
    void StartAs(std::string_view model = {});

    /// A new thing from a template, on the ground ahead.
    ObjectHandle Put(std::string_view prefab, float distance = 2);

    /// Fuses without walking up to it.
    static void Take(ObjectHandle thing);

    /// Units a second over the ground, with the stick held as it is.
    float MeasureSpeed();

    static bool Offers(std::string_view label) { return static_cast<bool>(ui::FindLabel(label)); }
    static Player& Avatar() { return *Player::_this; }
    static Vec3 Here() { return Player::_m->Position(); }
    std::string State() { return Game().Characters().front().state; }
};
