#pragma once

#include "architecture/artwork.h"

// Fixed furnishing. Whatever is too tall to step over brings its collider.
namespace art {

// These stand round the builder's origin.
void Table(const Builder& at, Vec3 size, Color top = palette::kPine, Color legs = palette::kSlate);
void RoundTable(const Builder& at, float radius, float height, Color top);
void Chair(const Builder& at, Color color, Color legs = palette::kSlate);
void Stool(const Builder& at, Color color);
void Bench(const Builder& at, float length, Color color = palette::kOak);
void Sofa(const Builder& at, float length, Color color);
/// Whoever works at it sits on its +z side.
void OfficeDesk(const Builder& at, Color top = palette::kWhite);
void Rug(const Builder& at, Vec2 size, Color color);
void Bin(const Builder& at, Color color);
void Carton(const Builder& at, Vec3 size);
void Computer(const Builder& at);
void BookPile(const Builder& at);
void Trophy(const Builder& at);

// These have their backs to a wall at z = 0.
enum class Stock { Books, Goods, Bottles, Cartons };
void Shelves(const Builder& at, Vec3 size, Stock stock, Color color = palette::kOak);
/// A grid of doors. `cells` is columns and rows.
void Lockers(const Builder& at, Vec3 size, glm::ivec2 cells, Color color);
/// A grid of open compartments, some with something inside.
void Cubbies(const Builder& at, Vec3 size, glm::ivec2 cells, Color color);
void Counter(const Builder& at, Vec3 size, Color body, Color top);
/// A counter with basins and taps.
void Sinks(const Builder& at, int count, Color body = palette::kWhite);

// These hang on a wall at z = 0, with their middles at `height`.
void Framed(const Builder& at, float height, Vec2 size, const Artwork& artwork, Color frame = palette::kOak,
            Finish finish = Finish::Sign);
/// With a ledge for the chalk.
void Blackboard(const Builder& at, float width, const Artwork& artwork, Color frame = palette::kOak);
void Clock(const Builder& at, float height, float radius = 0.2f, Color rim = palette::kSlate);
void Mirror(const Builder& at, float height, Vec2 size);
/// A plate that sticks out above a door and reads from both ways.
void DoorPlate(const Builder& at, const Artwork& artwork, float height = 2.42f);
/// Gathered folds that hang from `top` to `bottom`.
void Curtain(const Builder& at, float width, float bottom, float top, Color color);

/// A string of little flags between two points.
void Bunting(const Builder& at, Vec3 from, Vec3 to);

}  // namespace art
