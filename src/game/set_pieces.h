#pragma once

#include "core/types.h"

// The fixed things of the district that do something. Each is set up once a game.
namespace GameManager {

// Things to find

void Init_touchGuitar();
void InitMagicCircle();
void InitKoucyouKatana();
void InitDensetuSword();
void Init_tucano_bird_myRoom();
void InitCardboardBox();

/// The bath, the globe and other things that only count a touch, and the purple bag that opens the secret room.
void InitTouchQuests();

/// Offers to write to the developer.
void InitPostBox();

/// The locker that lets chickens out.
void InitEternalRocker();

/// Opens the town district, and hides its finds.
void InitAkiba();
void InitQuestItem();

// Animals that appear when the player comes near

void InitColorTurtle();
void Init_pinkPenguin();
void Init_bluePenguin();
void Init_koucyouPenguin();
void Init_HiyokoZyanbo();
void Init_white_rhinoceros();

// Characters that stand in the scene

void Init_Human_yandere();
void Init_OchimusyaGirl();
void Init_HalloweenBear();

// Vehicles

/// Reports touches of the parked vehicle called `name`, and lifts it out whenever it has sunk into the ground.
void InitTouchiSink(const std::string& name);
inline void InitHelicopter() { InitTouchiSink("Helicopter"); }
inline void InitPatoCar() { InitTouchiSink("PatoCar"); }
inline void InitAmbulance() { InitTouchiSink("Ambulance"); }
inline void InitSchoolBus() { InitTouchiSink("SchoolBus"); }

void Init_Scooter();

/// The car that drives round the block until the player takes it.
void InitAICar();

/// Watches for a jump off the high school's roof on the scooter.
void checkLoofTopGentuki();

void AddTank(Vec3 pos = {-25.11f, -1.309998f, 13.45f});

/// Reports `questKey` whenever the player touches the object called `name`.
void ReportTouches(std::string_view name, std::string questKey);

}  // namespace GameManager
