/*
 * Declares the recipes that the baker's table calls, each of which builds its prop by adding to
 * the Prop it is given. Most fit the table's `void(Prop&)` as they are; Satchel, Poster, Chest and
 * Whale take further arguments and are bound through lambdas.
 */
#pragma once

#include "props/prop.h"

namespace art::props {

void Car(Prop& prop);
void PoliceCar(Prop& prop);
void Bus(Prop& prop);
void Ambulance(Prop& prop);
void Scooter(Prop& prop);
void Tank(Prop& prop);
void Helicopter(Prop& prop);

void SchoolDesk(Prop& prop);
void SchoolChair(Prop& prop);
void TeacherDesk(Prop& prop);
void PrincipalDesk(Prop& prop);
void CafeteriaTable(Prop& prop);
void Satchel(Prop& prop, Color leather);
void ToteBag(Prop& prop);
void Ladder(Prop& prop);
void Extinguisher(Prop& prop);
void Globe(Prop& prop);
void WaterCooler(Prop& prop);
void Toilet(Prop& prop);

void Football(Prop& prop);
void Basketball(Prop& prop);
void Tyre(Prop& prop);
void PingPongTable(Prop& prop);
void PommelHorse(Prop& prop);
void GymMat(Prop& prop);

void Piano(Prop& prop);
void PianoBench(Prop& prop);
void DrumKit(Prop& prop);
void Guitar(Prop& prop);

void VendingMachine(Prop& prop);
void PostBox(Prop& prop);
void NoticeBoard(Prop& prop);
void HandGameBox(Prop& prop);
void RoadCone(Prop& prop);
void CardboardBox(Prop& prop);
// `svg` is the text of the drawing itself, not a path to it.
void Poster(Prop& prop, std::string_view svg, std::string_view title);

void Chest(Prop& prop, Color wood);
void Present(Prop& prop);
void Steak(Prop& prop);
void TapiocaPearl(Prop& prop);
void Katana(Prop& prop);
void LegendSword(Prop& prop);
void IceCube(Prop& prop);
void CatHero(Prop& prop);
// One recipe serves both whales in the table, which differ in these two colours.
void Whale(Prop& prop, Color back, Color belly);

}  // namespace art::props
