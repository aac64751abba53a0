/*
 * Runs the panel that sells characters and furniture for coins. ShowAddCharaPanel opens it and has
 * Build make one button per offer the first time. A tap goes through Order to AddIfPaid, which
 * either calls Add or offers a reward video and then tries again. Add places the thing first and
 * takes the coins afterwards, so a character that could not be made costs nothing.
 */
#include "game/add_chara_panel.h"

#include <utility>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/ui/image.h"
#include "game/furniture.h"
#include "game/hud.h"
#include "game/registry.h"
#include "game/scene_state.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "online/rewards.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kPrice = 10;
constexpr int kMaxCharas = 40;
// Lets the new arrival be seen before the coin display and the message change.
constexpr float kReceiptDelaySec = 0.3f;

constexpr int kColumns = 11;
// The top left button; the others follow to the right and then downwards, kButtonPitch apart.
constexpr Vec2 kFirstButton{-359, 66};
constexpr float kButtonPitch = 71;
constexpr Color kIconTint{1, 1, 1, 0.8f};

enum class Kind { Student, Animal, Furniture };

// The icon also names a piece of furniture and its quest entry, so renaming one changes what is
// reported. How prefab is read depends on kind: animals go by a bare name, the others by a path.
struct Offer {
    Kind kind;
    std::string_view icon;
    std::string_view prefab;
};

// clang-format off
constexpr Offer kOffers[] = {
    {Kind::Student,   "GirlAoi",    "Students/Aoi/Models Rigform/f02_blazer_000_l"},
    {Kind::Student,   "Boy",        "Students/Taichi/Models Rigform/m01_blazer_000_l"},
    {Kind::Student,   "GirlHonoka", "Students/Honoka/Models Rigform/f01_blazer_000_l"},
    {Kind::Student,   "GirlSatomi", "Students/Satomi/Models Rigform/f05_blazer_000_l"},
    {Kind::Animal,    "Bear",       "bear"},
    {Kind::Animal,    "Deer",       "deer_male"},
    {Kind::Animal,    "Pig",        "pig"},
    {Kind::Animal,    "Inosisi",    "wild_boar"},
    {Kind::Animal,    "Buffalo",    "cape_buffalo"},
    {Kind::Animal,    "Cow",        "cattle"},
    {Kind::Animal,    "Hourse",     "horse"},
    {Kind::Animal,    "Zebura",     "zebra"},
    {Kind::Animal,    "Yagi",       "goat"},
    {Kind::Animal,    "Hituzi",     "sheep"},
    {Kind::Animal,    "Rabbit",     "rabbit"},
    {Kind::Animal,    "Wolf",       "wolf"},
    {Kind::Animal,    "Leopard",    "leopard"},
    {Kind::Animal,    "Tiger",      "tiger"},
    {Kind::Animal,    "Ootokage",   "comodo_dragon"},
    {Kind::Animal,    "Wani",       "crocodile"},
    {Kind::Animal,    "Turtle",     "box_turtle"},
    {Kind::Animal,    "Penguin",    "penguin"},
    {Kind::Animal,    "Ahiru",      "swan_goose"},
    {Kind::Animal,    "Oohasi",     "tucano_bird"},
    {Kind::Animal,    "Niwatori",   "chicken"},
    {Kind::Animal,    "Hiyoko",     "chick"},
    {Kind::Animal,    "Camel",      "camel"},
    {Kind::Animal,    "Rhino",      "rhinoceros"},
    {Kind::Animal,    "Elephant",   "indian_elephant"},
    {Kind::Animal,    "Hipo",       "hipo"},
    {Kind::Animal,    "Racoon",     "racoon"},
    {Kind::Furniture, "Desk",       "Prefab/SchoolDesk"},
    {Kind::Furniture, "Chair",      "Prefab/SchoolChair"},
    {Kind::Furniture, "Hasigo",     "Prefab/Hasigo"},
    {Kind::Animal,    "Panda",      "panda"},
};
// clang-format on

struct Panel {
    bool isBuilt = false;
};

Vec3 BesidePlayer(float height) {
    // Drawn in a statement of its own, because C++ does not fix the order in which a constructor's
    // arguments in parentheses are evaluated. This keeps x before z in the random sequence.
    const float x = Com::R(-1, 1);
    return _player->Position() + Vec3(x, height, Com::R(-1, 1));
}

/// Gives a piece of furniture the name of its icon: "AddedChair", reported as "addChair".
void AddFurniture(const Offer& offer) {
    const std::string name(offer.icon);
    UpdateDeskChairCache(Com::AddChild(offer.prefab, {}, "Added" + name, BesidePlayer(1)));
    Quest::SaveQuestData("add" + name);
}

// Returns an empty handle when nothing could be made, which Add takes as a reason not to charge.
Handle<NPC> AddCharacter(const Offer& offer) {
    if (offer.kind == Kind::Animal) {
        // Named as of floor 0 and room 0, so that their appearances are counted apart from the district's animals.
        return NPCAnimal::Add(offer.prefab, NPCAnimal::DefaultName(offer.prefab, 0, 0), BesidePlayer(Com::R(0.5f, 1)));
    }

    // Switched off for this one call only. It must be set again before returning, or later code
    // would find it still off.
    _isOKRandomHumanType = false;
    const auto student = NPCManager::AddHuman(offer.prefab, _player->Position() + engine::kUp, {}, {.isRandom = true});
    _isOKRandomHumanType = true;
    return student;
}

void Add(const Offer& offer) {
    Sound::SndSE("SE_pon");
    Quest::SaveQuestData("addChara");
    // Comes before the new thing is made, so the limit is applied to those already there.
    // Furniture goes through it too.
    RemoveMaxFarChara(kMaxCharas);
    if (offer.kind == Kind::Furniture) {
        AddFurniture(offer);
    } else if (const Handle<NPC> npc = AddCharacter(offer)) {
        Sound::VO_greet(*npc);
    } else {
        // Leaves before the payment, though the sound has played and the quest entry has been
        // saved by now.
        return;
    }

    Com::AddLocal("coin", -kPrice);
    // The coins are already taken at this point; only the display and the message wait.
    After(kReceiptDelaySec, [] {
        UpdateCoinTxt();
        Com::AddAnimeTxt(
            Yellow(Sized(20, Tr("Added with " + White("10 coins!"), White("10コイン") + "で追加しました！"))));
    });
}

/// A video's coins may still be too few, for a balance far below zero.
void AddIfPaid(const Offer& offer) {
    if (Com::Shortfall("coin", kPrice) == 0) return Add(offer);

    // Holding offer by reference works because it is an element of kOffers, which lasts as long as
    // the program. The game itself may have ended before the video does, hence the check. Calling
    // AddIfPaid rather than Order keeps one tap from being counted twice.
    const Action addOncePaid = [&offer, game = _this] {
        if (game) AddIfPaid(offer);
    };
    Com::ShowDialog(Tr("Coin is not enough\n10 coins are required", "コインが足りません\n10コイン必要です"),
                    [=] { Com::ShowRewardBanner(addOncePaid); }, {.isRewardMovieBtn = true});
}

// Counts the tap whether or not the player can pay.
void Order(const Offer& offer) {
    Com::AddLocal("AddCharaCount");
    AddIfPaid(offer);
}

// Undoes what opening the panel did to the UI state. The panel is hidden rather than destroyed, so
// its buttons are there for the next opening.
void Close() {
    _isUI = false;
    Com::Hide(_AddCharaPanel);
    Com::Show(_MiniBtns);
    Com::Show(_CanvasController);
}

void Build() {
    const ObjectHandle board = _AddCharaPanel->FindChild("BtnPanel");
    Com::Btn(board->FindChild("BtnCloseAddPanel"), Close);
    for (int i = 0; i < std::ssize(kOffers); ++i) {
        // Fills rows of eleven, with y falling by one pitch per row. Offer 12 is in column 1 of
        // row 1, at -359 + 71 = -288 and 66 - 71 = -5.
        const Vec2 at = kFirstButton + Vec2(i % kColumns, -(i / kColumns)) * kButtonPitch;
        const ObjectHandle button =
            Com::AddChild("Screens/Game/AddCharaButton", board, fmt::format("BtnAddChara{}1", i), Vec3(at, 0));
        Com::SetTexture(button->FindChild("Icon"), fmt::format("Img/Icon{}", kOffers[i].icon))->SetColor(kIconTint);
        // Keeps the index, which must go on matching the order of kOffers.
        Com::Btn(button, [i] { Order(kOffers[i]); });
    }
}

}  // namespace

void ShowAddCharaPanel() {
    Com::DeleteAddBtn();
    Player::WalkEnd();
    _isUI = true;
    Com::Show(_AddCharaPanel);
    Com::SetTxt("Title", Tr("You can add your favorite character with 10 coins", "10コインで好きなキャラクター追加"),
                _AddCharaPanel);
    HideAllUI();
    // The flag is read and set in one step, so a second opening finds it true and does not add the
    // buttons again.
    if (!std::exchange(SceneState<Panel>().isBuilt, true)) Build();
}

}  // namespace GameManager
