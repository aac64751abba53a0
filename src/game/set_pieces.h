#pragma once

namespace GameManager {

void InitAkiba();
void InitColorTurtle();
void InitEternalRocker();
void Init_touchGuitar();
void InitHelicopter();
void InitPatoCar();
void InitAmbulance();
void InitSchoolBus();
void InitMagicCircle();
void InitKoucyouKatana();
void Init_pinkPenguin();
void Init_bluePenguin();
void Init_koucyouPenguin();
void Init_HiyokoZyanbo();
void Init_white_rhinoceros();
void Init_Human_yandere();
void InitDensetuSword();
void Init_OchimusyaGirl();
void Init_Scooter();
void Init_HalloweenBear();
void InitCardboardBox();
void InitAICar();
void InitQuestItem();
void checkLoofTopGentuki();

}  // namespace GameManager
