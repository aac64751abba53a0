/*
 * Places desks, chairs, bags, tyres and balls in the school, and limits how many pieces can be
 * added later. InitSchoolDeskChair fills the warehouse and then works through kClassrooms, passing
 * one DeskPlacer along so that its numbering runs on from the warehouse into the rooms. Classroom
 * pieces hang below a parent at the room's centre, except tyres and balls, which get world
 * positions. Later additions go into a queue in the scene's state, separate from the lists that
 * the placer fills.
 */
#include "game/furniture.h"

#include <deque>

#include <fmt/core.h>

#include "core/main.h"
#include "core/objects.h"
#include "core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/scene_state.h"

namespace GameManager {
namespace {

enum class Content { Desks, Chairs, BagsM, BagsF, Tyres, Balls };

// One room's furnishing. Floor and room count from 1, and room - 1 indexes kRoomZ, so it must stay
// within 1 to kRoomsPerFloor.
struct Classroom {
    int floor;
    int room;
    Content content;
    int rows;
    bool hasTeacherDesk = true;
};

// clang-format off
constexpr Classroom kClassrooms[] = {
    {1, 1, Content::Desks,  3},
    {1, 2, Content::Desks,  3},
    {1, 3, Content::Desks,  3},
    {1, 4, Content::Desks,  3},
    {1, 5, Content::Desks,  3},
    {2, 2, Content::Chairs, 4},
    {2, 3, Content::BagsM,  4},
    {2, 4, Content::BagsF,  3},
    {2, 5, Content::Desks,  3},
    {3, 1, Content::Tyres,  4},
    {3, 2, Content::Desks,  3, false},
    {3, 3, Content::Balls,  5},
    {3, 4, Content::Desks,  3},
};
// clang-format on

constexpr int kRoomsPerFloor = 5;
constexpr float kStoreyHeight = 3;
constexpr float kRoomZ[kRoomsPerFloor] = {0, 12, 30, 44, 56};
constexpr float kRoomCenterOffsetZ = 2.75f;

// Measured from a room's centre.
constexpr float kFloorY = -1.258f;
constexpr float kBagY = -1.211634f;
constexpr Vec3 kTeacherDeskPosition{0.2f, -1.108f, -3.788f};
constexpr float kDeskColumnsX[] = {-1.62f, 0.12f, 1.68f};
constexpr float kLooseColumnsX[] = {-2.1f, -0.65f, 0.65f, 2.1f};

/// Tyres and balls drop from this height in the world.
constexpr float kDropY = 6.3175f;

constexpr int kWarehouseDesks = 20;
constexpr int kBagOdds = 7;
// The limit is checked after a piece has been queued, so the 40th addition removes the first and
// 39 remain.
constexpr std::size_t kMaxAddedPieces = 39;

struct AddedFurniture {
    std::deque<ObjectHandle> _addedDeskChairArray;  ///< Oldest first.
};

void MakeSmall(ObjectHandle m) {
    if (m) m->SetLayer(Layer::kSmallObject);
}

/// Numbers the desks and chairs that it places.
class DeskPlacer {
public:
    // The count goes up before anything is made, so the desk and chair of one set share a number.
    // A chair on its own uses up a number too. After the 20 warehouse sets, the first classroom
    // desk is "SchoolDesk1_1_21".
    void Place(ObjectHandle p, Vec3 pos, bool isFreez, bool isOnlyChair) {
        ++_count;
        if (!isOnlyChair) _desksList.push_back(Make("SchoolDesk", p, pos, isFreez));
        _chairsList.push_back(Make("SchoolChair", p, pos, isFreez));
    }

private:
    ObjectHandle Make(const std::string& kind, ObjectHandle p, Vec3 pos, bool isFreez) const {
        const ObjectHandle m = Com::AddChild("Prefab/" + kind, p, fmt::format("{}1_1_{}", kind, _count), pos);
        SetLayer(m, Layer::kSmallObject);
        if (isFreez) Freez(m);
        return m;
    }

    int _count = 0;
};

void FillWarehouse(DeskPlacer& placer) {
    const ObjectHandle warehouse = engine::CreateObject("SoukoP");
    for (int i = 0; i < kWarehouseDesks; ++i) {
        const Vec3 pos{Com::R(-7, -1), Com::R(kFloorY, 1), Com::R(70, 80)};
        // Warehouse pieces are left unfrozen, unlike those in the classrooms, so physics can
        // settle them from their scattered positions.
        placer.Place(warehouse, pos, false, false);
    }
}

void AddTeacherDesk(ObjectHandle p, const std::string& name) {
    const ObjectHandle desk = Com::AddChild("Prefab/TeacherDesk", p, name, kTeacherDeskPosition, {0, 180, 0});
    MakeSmall(desk);
    Freez(desk);
    // The bag beside the desk needs a 1 from the first draw. A second, separate draw then picks
    // the type: "M" on another 1, "F" on anything else.
    if (RandomInt(0, kBagOdds) != 1) return;
    Kaban::Add(RandomInt(0, kBagOdds) == 1 ? "M" : "F", p, {kTeacherDeskPosition.x, 0, kTeacherDeskPosition.z});
}

void AddRow(const Classroom& classroom, int row, ObjectHandle p, DeskPlacer& placer) {
    const Content content = classroom.content;
    // Rows lie 1.5 apart, starting at -2: rows 0, 1 and 2 give -2, -0.5 and 1. Desks and chairs
    // stretch this to 1.2 * z + 0.3, which gives -2.1, -0.3 and 1.5.
    const float z = 1.5f * static_cast<float>(row) - 2;
    if (content == Content::Desks || content == Content::Chairs) {
        for (const float x : kDeskColumnsX) {
            placer.Place(p, {x, kFloorY, 1.2f * z + 0.3f}, true, content == Content::Chairs);
        }
    } else if (content == Content::BagsM || content == Content::BagsF) {
        for (const float x : kLooseColumnsX) {
            MakeSmall(Kaban::Add(content == Content::BagsM ? "M" : "F", p, {x, kBagY, z}));
        }
    } else {
        const bool isTyre = content == Content::Tyres;
        const std::string name = (isTyre ? "Tire" : "Ball") + std::to_string(row + 1);
        for (const float x : kLooseColumnsX) {
            // These pieces get no parent, so the room's own z has to be added here. For the balls
            // in room 3, row 0 lands at 30 - 2 = 28.
            const Vec3 pos{x, kDropY, kRoomZ[classroom.room - 1] + z};
            MakeSmall(Com::AddChild(isTyre ? "Prefab/SmallTire" : "Prefab/SuccerBall", {}, name, pos));
        }
    }
}

void Furnish(const Classroom& classroom, DeskPlacer& placer) {
    const std::string number = fmt::format("{}_{}", classroom.floor, classroom.room);
    const ObjectHandle p = engine::CreateObject("SchoolDeskChair" + number, Main::_GameRoot);
    // Puts the parent at the room's centre, from which the local positions are measured. Room 4 on
    // floor 3 gets y = 3 * 2 = 6 and z = 44 + 2.75 = 46.75.
    p->SetPosition(
        {0, kStoreyHeight * static_cast<float>(classroom.floor - 1), kRoomZ[classroom.room - 1] + kRoomCenterOffsetZ});

    if (classroom.hasTeacherDesk) AddTeacherDesk(p, "TeacherDesk" + number);
    for (int row = 0; row < classroom.rows; ++row) AddRow(classroom, row, p, placer);
}

}  // namespace

void InitSchoolDeskChair() {
    DeskPlacer placer;
    FillWarehouse(placer);
    for (const Classroom& classroom : kClassrooms) Furnish(classroom, placer);
}

void Freez(ObjectHandle m) {
    if (!m) return;
    // A piece without a rigid body is left as it is.
    if (const auto body = m->GetComponent<engine::RigidBody>()) body->SetFreeze(engine::Freeze::All);
}

void UpdateDeskChairCache(ObjectHandle m) {
    SetLayer(m, Layer::kChara);
    std::deque<ObjectHandle>& added = SceneState<AddedFurniture>()._addedDeskChairArray;
    // New pieces join at the back, which keeps the front the oldest and the next to be destroyed.
    added.push_back(m);
    if (added.size() <= kMaxAddedPieces) return;
    engine::Destroy(added.front());
    added.pop_front();
}

void InitAllFloorDoorPos() {
    // The array outlives a single game, so it is cleared first. Otherwise an early return below
    // would leave positions from an earlier scene in the remaining entries.
    _allFloorFrontDoorPosArray.fill(Vec3(0));
    for (int i = 0; i < std::ssize(_allFloorFrontDoorPosArray); ++i) {
        const int floor = i / kRoomsPerFloor + 1;
        const std::string prefix = floor == 1 ? "" : fmt::format("F{}_", floor);
        // Index 0 looks for "Room01_FrontDoor_1" and index 7 for "F2_Room03_FrontDoor_1", because
        // the ground floor has no prefix. Doors are looked up floor by floor, and the first one
        // missing ends the search.
        const ObjectHandle door = engine::Find(fmt::format("{}Room0{}_FrontDoor_1", prefix, i % kRoomsPerFloor + 1));
        if (!door) return;
        _allFloorFrontDoorPosArray[i] = door->Position() + Vec3(-2, 0.3f, 0);
    }
}

}  // namespace GameManager

ObjectHandle Kaban::Add(std::string_view type, ObjectHandle p, Vec3 pos) {
    const std::string name = "SchoolBag_" + std::string(type);
    const ObjectHandle bag = Com::AddChild("Prefab/" + name, p, name);
    // The handle may be empty if the bag could not be made, so callers have to check the result
    // before using it.
    if (bag) bag->SetLocalPosition(pos);
    return bag;
}
