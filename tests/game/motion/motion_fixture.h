#pragma once

#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/play_fixture.h"

/// Starts alone on the sports ground, with coins enough for every entry of the motion panel.
class MotionTest : public PlayTest {
protected:
    static constexpr std::string_view kStudent = "Students/Taichi/Models Rigform/m01_blazer_000_l";
    static constexpr std::string_view kTownFigure = "PrefabHuman/man-police_Rig";

    void Begin() {
        PresetReturningPlayer();
        Store().SetInt("coin", 50000);
        EnterGame();
        GoToField();
        Game().Wait(1);
        Dismiss();
    }

    /// A button of the panel's bottom row.
    void PressOnPanel(std::string_view name) {
        Press("BtnAction");
        Press(name);
        Press("MiniBtns/BtnTabClose");
    }

    void Reset() { PressOnPanel("BtnMotionReset"); }

    static Player& Avatar() { return *Player::_this; }
};
