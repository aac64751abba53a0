/*
 * Supplies the stops that deal with objects: landmarks to touch, errands at machines and shops,
 * furniture to fuse with, and vehicles. Touch and Carry cover most of them; Touch walks into the
 * nearest match and presses the buttons that come up, and Carry fuses, runs an optional action and
 * throws everything away again. Actions such as GoBerserk are handed to Carry, so they run while
 * the player still rides the thing. Names are matched by how they start, so one can stand for a
 * group of objects.
 */
#include "game/game_manager.h"
#include "npc/npc.h"
#include "playthroughs/tour/tour.h"

namespace {

/// Among furniture, a neighbour may take over the offer as the finger comes down.
constexpr int kCarryTries = 4;

/// Ten must land.
constexpr int kPunchesAtWhale = 30;
// The height comes from the game's own constant, so the starting point follows the roof if that
// changes.
constexpr Vec3 kSchoolRoof{-3.8f, GameManager::_highSchoolLoofTop_y, 40};

/// Walks into a thing, and presses the buttons that come up.
Stop Touch(const std::string& thing, std::vector<std::string> quests, const std::vector<std::string>& labels = {}) {
    // The labels are pressed in the order given, each after its button has appeared. The ATM lists
    // "OK" twice because two dialogs follow one another.
    return {std::move(quests), [=](Tourist& t) {
                t.WalkInto(t.Nearest(thing));
                for (const std::string& label : labels) t.PressText(label);
            }};
}

/// Fuses with so many things, does `then` with them, and throws them away.
Stop Carry(const std::vector<std::string>& things, std::vector<std::string> quests,
           std::function<void(Tourist&)> then = {}) {
    return {std::move(quests),
            [=](Tourist& t) {
                // Nearest leaves out what is already carried, so a name given three times picks up
                // three different things.
                for (const std::string& thing : things) t.Fuse(t.Nearest(thing));
                // Rows without an action leave this empty, and calling an empty std::function
                // would throw.
                if (then) then(t);
                // Leaves the player with nothing attached, so that another try or the next stop
                // starts afresh and the count of fused things is right.
                t.ThrowAll();
            },
            kCarryTries};
}

/// Otherwise the nearest furniture may be buried in the warehouse's heap.
Stop InClassroom(Stop stop) {
    // The old function is copied into the new one before it is replaced. Calling stop.play from
    // inside instead would refer to a parameter that is gone by then. The warp belongs to the
    // play, so it is repeated with every try.
    stop.play = [play = stop.play](Tourist& t) {
        t.WarpTo("2-2");
        play(t);
    };
    return stop;
}

// Times(3, "Tire") gives a list with "Tire" in it three times, for Carry to fuse with one by one.
std::vector<std::string> Times(int count, const std::string& thing) { return std::vector(count, thing); }

// The field is a fixed starting point, so the walk to the machine does not depend on where the
// last stop ended.
Stop Drink(const std::string& button, std::string quest) {
    return {{quest}, [=](Tourist& t) {
                t.GoToField();
                t.WalkInto("Zihanki");
                t.Press(button);
            }};
}

// Opens the panel, places one order and closes it again, so that it does not cover the buttons of
// the next stop. Offer 31 presses "BtnAddChara311".
Stop Order(int offer, std::string quest) {
    return {{"addChara", quest}, [=](Tourist& t) {
                t.GoToField();
                for (const char* button : {"BtnAction", "BtnTabAdd"}) t.Press(button);
                t.Press("BtnAddChara" + std::to_string(offer) + "1");
                for (const char* button : {"BtnCloseAddPanel", "BtnTabClose"}) t.Press(button);
            }};
}

void Dash(Tourist& t) {
    t.GoToField();
    // The stick is held forward while the button is pressed, so the dash has a direction, and let
    // go afterwards, or the player would run on into the next stop.
    t.Game().Stick({0, 1});
    t.Press("BtnDash");
    t.Game().Stick({0, 0});
}

void OpenQuestList(Tourist& t) {
    t.Press("BtnQuest");
    t.Press("BtnCloseQuest");
}

// Three presses for the three formation quests: vertical, side and back. It needs the five desks
// still attached, which is why Carry runs it before throwing them away.
void CycleFormations(Tourist& t) {
    for (int i = 0; i < 3; ++i) t.Press("BtnFormation");
}

/// A student goes limp at the first tap, and spins only from the third.
void GoBerserk(Tourist& t) {
    // The four taps go one past the third, where a student's spin begins. The half second between
    // them lets one state set in before the next tap.
    t.GoToField();
    for (int tap = 0; tap < 4; ++tap) {
        t.Press("BtnVirus");
        t.Game().Wait(0.5);
    }
}

// Runs as Carry's action, with the scooter still being ridden. The same motion is performed before
// and after the walk, so the one call brackets the collision and the other must not be dropped on
// its own.
void RamHeadTeacher(Tourist& t) {
    t.Perform("hideAll");
    t.WalkInto(t.Meet("koucyouPenguin")->_m);
    t.Perform("hideAll");
}

void JumpOffRoof(Tourist& t) {
    t.Game().Teleport(kSchoolRoof, -90);
    // A moment to settle on the roof before setting off.
    t.Game().Wait(1);
    t.Game().Stick({0, 1});
    // Eight jumps at 0.2 seconds apart take at least 1.6 seconds, with the stick held forward so
    // that they carry the player over the edge. The last second after the stick is released leaves
    // time to come down.
    for (int flap = 0; flap < 8; ++flap) {
        t.Press("BtnJump");
        t.Game().Wait(0.2);
    }
    t.Game().Stick({0, 0});
    t.Game().Wait(1);
}

// Renting attaches the tank through the button and not through Fuse, so this does not go through
// Carry and has to throw the tank away itself.
void RentTank(Tourist& t) {
    t.WalkInto("TankSensya");
    t.PressText("RideTank");
    t.Perform("metal");
    t.ThrowAll();
}

// clang-format off
Leg Landmarks() {
    // Most rows are a touch and one quest. The whale gets one punch per try and so needs many, and
    // the desk is punched in a classroom to have a free one nearest.
    return {"Landmarks", Leg::Start::GameWithoutCrowds, {
        Touch("MyHomeBathHit",              {"gotoBathTab"}),
        Touch("SyakaikaGlobeBall",          {"findGlobeBall"}),
        Touch("SchoolBag_M_big",            {"SchoolBag_M_big"}),
        Touch("findBigChair",               {"findBigChair"}),
        Touch("SuccerBall_big",             {"find_SuccerBall_big"}),
        Touch("BasketBall_big",             {"find_BasketBall_big"}),
        Touch("MagicCircleCenterHit",       {"magicCircleCenter"}),
        Touch("KatanaKoucyouRoomDesk",      {"Katana_LODC_Koucyou"}),
        Touch("WaterCooler_b03",            {"findWaterServer"}),
        Touch("AkibaGate_Cube",             {"touchAkibaGate"}),
        Touch("ManseiMonumentCube_",        {"touchManseibasiRankan"}),
        Touch("IceCube",                    {"FindIceCube"}),
        Touch("twizberry",                  {"FindTwizberry"}),
        Touch("Snibbet",                    {"Snibbet"}),
        Touch("PosterSablotty",             {"FindSablottyPoster"}),
        Touch("PosterTwizBerry",            {"FindTwizBerry"}),
        Touch("PosterGrissolt",             {"FindPosterGrissolt"}),
        Touch("PosterZeppily",              {"FindPosterZeppily"}),
        Touch("PosterOttleby",              {"FindPosterOttleby"}),
        Touch("PosterFandrel",              {"FindPosterFandrel"}),
        Touch("Steak_Uncooked",             {"findManseiSteak"}),
        Touch("005339_08932_-9020801.005",  {"findAkibaGameCenter"}),
        Touch("005339_08932_-10538201.005", {"findAkibaSoba"}),
        {{"touchWhale", "findGoldenWhale"}, [](Tourist& t) { t.Punch(t.Need("Whale")); }, kPunchesAtWhale},
        InClassroom({{"attackDesk"}, [](Tourist& t) { t.Punch(t.Nearest("SchoolDesk1")); }}),
    }};
}

// Errands that leave a dialog open name its button, so that the next stop finds the screen clear.
// The three drinks come from one machine and differ by button alone.
Leg Errands() {
    return {"Errands", Leg::Start::GameWithoutCrowds, {
        {{"doFly"},     [](Tourist& t) { t.Press("BtnJump"); }},
        {{"doDash"},    Dash},
        {{"openQuest"}, OpenQuestList},
        Touch("Hasigo",          {"findLadder", "extendHasigo"}, {"Extend"}),
        Touch("PostBox",         {"FindPostBox"},      {"MessageFor"}),
        Touch("ZyankenCube",     {"findZyankenBox"}),
        Touch("TapiokaStore",    {"buyTapiocaDrink"},  {"Buy"}),
        Touch("ConbiniATM",      {"depositCoinATM"},   {"OK", "OK"}),
        Touch("BBS_plane_front", {"findBBS"},          {"Cancel"}),
        Touch("Present",         {"getMyHomePresent"}, {"OK"}),
        Touch("DrumSet",         {"playDrum"},         {"Play"}),
        Touch("piano_chair",     {"playPiano"},        {"Flip"}),
        Order(31, "addDesk"),
        Order(32, "addChair"),
        Order(33, "addHasigo"),
        Drink("Btn1", "DrinkOrangeJuice"),
        Drink("Btn2", "BecomeLarger"),
        Drink("Btn3", "BecomeSmaller"),
    }};
}

// One stop can clear several sizes of the same fusion: three teacher's desks pass through two on
// the way, and six balls do the same.
Leg Fusions() {
    return {"Fusions", Leg::Start::GameWithoutCrowds, {
        Carry({"FireExtinguisher"},    {"ride", "endRide", "gattai_FireExtinguisher"}),
        Carry({"ToiletMyHome"},        {"fusionToiletMyHome"}),
        Carry({"PingPongTable01"},     {"FusionTableTennisTable"}),
        Carry({"SportKozel"},          {"FusionAnba"}),
        Carry({"SportMattress"},       {"FusionGymMat"}),
        Carry({"CardboardBox"},        {"fusionCardboardBox"}),
        Carry(Times(3, "TeacherDesk"), {"doubleFusion", "Fusion3TearchersDesks"}),
        InClassroom(Carry(Times(5, "SchoolDesk1"), {"Fusion5Desks", "formationVertical", "formationSide", "formationBack"}, CycleFormations)),
        InClassroom(Carry(Times(5, "SchoolChair"), {"Fusion5Chairs", "PolterguistChear"}, [](Tourist& t) { t.Perform("hide"); })),
        Carry(Times(5, "Tire"),        {"Fusion5Tires"}),
        Carry(Times(6, "Ball"),        {"Fusion2Balls", "Fusion6Balls"}),
    }};
}

// Pairs are fused in the order listed, so the helicopter joins a vehicle already attached. The
// scooter is fetched twice, once for the roof and once for the head teacher, because Carry throws
// it away in between.
Leg Vehicles() {
    return {"Vehicles", Leg::Start::GameWithoutCrowds, {
        Touch("NormalCar",    {"findAICar"}),
        Carry({"Ambulance"},  {"touchAmbulance", "rideAmbulance"}),
        Carry({"SchoolBus"},  {"touchSchoolBus", "rideSchoolBus", "Berserk_bus"},           GoBerserk),
        Carry({"PatoCar"},    {"touchPatoCar", "ridePatoCar", "Berserk_police_car"},        GoBerserk),
        Carry({"Helicopter"}, {"touchHelicopter", "rideHelicopter", "Berserk_helicopter"},  GoBerserk),
        {{"rentalTank", "metaltank"}, RentTank},
        Carry({"TankSensya"}, {"Berserk_tank"},                                             GoBerserk),
        Carry({"PatoCar", "Helicopter"},    {"fusion_patocar_heri"}),
        Carry({"SchoolBus", "Helicopter"},  {"fusion_bus_heri"}),
        Carry({"TankSensya", "Helicopter"}, {"fusion_tank_heri"}),
        Carry({"Gentuki"},    {"findScooter", "jumpOffRoofTopScooter"},                     JumpOffRoof),
        Carry({"Gentuki"},    {"attackToHeadTeacherScooter"},                               RamHeadTeacher),
    }};
}
// clang-format on

}  // namespace

std::vector<Leg> ThingLegs() { return {Landmarks(), Errands(), Fusions(), Vehicles()}; }
