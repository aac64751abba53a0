/*
 * Maps the names of touched objects to what they set off, mostly through tables of name patterns.
 * Find reports a discovery and then tries the shops, while Use tries the piano and then the games,
 * finds and drums; both hand their table to React, which runs the first matching entry. The
 * Outcome tells the caller whether the touch is dealt with (Done) or may be handled further
 * (GoOn). Find and Use read the object's name at once, so the handle must not be null.
 */
#include "player/landmarks.h"

#include "catalogues/quest.h"
#include "core/name_pattern.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/set_pieces.h"
#include "game/shops.h"
#include "player/instruments.h"
#include "player/targets.h"

namespace Landmarks {
namespace {

struct Reaction {
    std::string_view pattern;
    Outcome outcome;
    // May stay null: the entry then does nothing itself, but its outcome still counts, as with
    // "Conbini", which just ends the handling.
    void (*action)(ObjectHandle m) = nullptr;
};

void DropWhale(ObjectHandle whale) {
    // A whale without a rigid body stays where it is, but the quest is saved all the same.
    if (const auto body = whale->GetComponent<engine::RigidBody>()) body->SetGravity(true);
    Quest::SaveQuestData("touchWhale");
}

// clang-format off
constexpr NamedQuest kDiscoveries[] = {
    {"*swan_goose_golden",       "findGoldenGoose"},
    {"*horse_golden",            "findGoldenHorse"},
    {"*bear_golden",             "findGoldenBear"},
    {"*cattle_golden",           "findGoldenBull"},
    {"*whitebear",               "findwhitebear"},
    {"*man-frogman_rig",         "find_frogMan"},
    {"AkibaGate_Cube",           "touchAkibaGate"},
    {"005339_08932_water.001",   "gotoKandagawa"},
    {"*ManseiMonumentCube_",     "touchManseibasiRankan"},
    {"WaterCooler_b03",          "findWaterServer"},
    {"Snibbet",                  "Snibbet"},
    {"PosterFandrel",            "FindPosterFandrel"},
    {"PosterSablotty",           "FindSablottyPoster"},
    {"PosterTwizBerry",          "FindTwizBerry"},
    {"IceCube",                  "FindIceCube"},
    {"PosterZeppily",            "FindPosterZeppily"},
    {"PosterGrissolt",           "FindPosterGrissolt"},
    {"PosterOttleby",            "FindPosterOttleby"},
    {"HugeFaceAoi",              "FindHugeFaceAoi"},
    {"LongPonyTailAoi",          "FindLongPonyTailAoi"},
    {"HugeArmsAoi",              "FindHugeArmsAoi"},
    {"WhaleWhite",               "FindWhiteWhale"},
    {"twizberry",                "FindTwizberry"},
    {"SchoolDesk_KoucyouKatana", "Katana_LODC_Koucyou"},
};

constexpr Reaction kShops[] = {
    {"Conbini",        Outcome::Done},
    {"ConbiniATM",     Outcome::Done, GameManager::StartConbiniATM},
    {"TapiokaStore",   Outcome::Done, [](ObjectHandle) { GameManager::StartTapiokaStore(); }},
    {"TapiocaPenguin", Outcome::Done, [](ObjectHandle) { GameManager::StartTapiokaStore(); }},
    {"PostBox",        Outcome::Done, [](ObjectHandle) { GameManager::InitPostBox(); }},
};

// The GoOn entries act and still let the caller carry on with the same object; the Done entries
// end the handling there.
constexpr Reaction kUses[] = {
    {"*BBS_",        Outcome::Done},
    {"*TakaraDrop",  Outcome::Done},
    {"WaterPlane",   Outcome::Done},
    {"ZyankenCube",  Outcome::GoOn, [](ObjectHandle) { GameManager::ShowZyanken(); }},
    {"Jumbo_turtle", Outcome::GoOn, [](ObjectHandle) { Quest::SaveQuestData("find_Jumbo_turtle"); }},
    {"Whale",        Outcome::GoOn, DropWhale},
    {"DrumSet",      Outcome::Done, Instruments::OfferDrums},
};
// clang-format on

Outcome React(std::span<const Reaction> reactions, ObjectHandle m) {
    for (const Reaction& reaction : reactions) {
        if (!NameMatches(reaction.pattern, m->Name())) continue;
        if (reaction.action) reaction.action(m);
        // The first match decides, so where two patterns fit the same name, their order in the
        // table matters.
        return reaction.outcome;
    }
    return Outcome::GoOn;
}

}  // namespace

Outcome Find(ObjectHandle m) {
    // A discovery does not affect the result: only a match in kShops can make it Done.
    ReportFirstMatch(kDiscoveries, m->Name());
    return React(kShops, m);
}

Outcome Use(ObjectHandle m) {
    // While the piano piece is on, OfferPiano returns false and the chair falls through to the
    // table, which has no entry of its own for it.
    if (m->Name() == "piano_chair" && Instruments::OfferPiano(m)) return Outcome::Done;
    return React(kUses, m);
}

void Leave(const engine::SceneObject& m) {
    // The counterpart of the two kShops entries that start the tapioca store; a name added there
    // needs adding here too.
    if (m.Name() == "TapiokaStore" || m.Name() == "TapiocaPenguin") GameManager::EndTapiokaStore();
}

}  // namespace Landmarks
