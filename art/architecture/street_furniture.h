#pragma once

#include "architecture/furniture.h"

namespace art {

/// A globe on a post, for parks and paths.
void GardenLamp(const Builder& at);
/// A tall lamp whose arm reaches towards +z.
void StreetLamp(const Builder& at);
void TrafficLight(const Builder& at);
/// Poles with sagging wires between them.
void PowerLine(const Builder& ground, const Stretch& stretch);

void ParkBench(const Builder& at);
void Bicycle(const Builder& at);
void TrafficCone(const Builder& at);

/// A board on a pole or two, which reads from both sides.
void Signpost(const Builder& at, float height, Vec2 size, const Artwork& artwork, Finish finish = Finish::Sign);
/// A tall cloth on a pole, as shops put out.
void ShopFlag(const Builder& at, const Artwork& artwork);
/// Striped cloth that slopes out from a wall at z = 0.
void Awning(const Builder& at, float height, Vec2 size, Color color);
void PaperLantern(const Builder& at, float height, Color color);
void Parasol(const Builder& at, Color color);

/// Railings on a low wall.
void Fence(const Builder& ground, const Stretch& stretch, Color wall, Color bars);
void GatePier(const Builder& at, Vec3 size, Color color);

/// A ridge along x, with eaves at the builder's height and gables of `wall`. It can be stood on.
void GableRoof(const Builder& at, Vec3 size, Color tiles, Color wall);
void AirConditioner(const Builder& at);
void WaterTank(const Builder& at);
/// A round basin with a spout in the middle.
void Fountain(const Builder& at);
void Bollard(const Builder& at);
void WeatherBox(const Builder& at);
void SolarPanels(const Builder& at, int count);

}  // namespace art
