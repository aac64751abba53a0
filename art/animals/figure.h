#pragma once

#include "animals/coat.h"
#include "kit/shapes.h"

namespace art::animals {

inline constexpr Color kInk = Rgb(0x2e2830);
inline constexpr Color kSnow = Rgb(0xfdfaf2);
inline constexpr Color kIvory = Rgb(0xf7ecd0);
inline constexpr Color kPink = Rgb(0xf7a8ae);

/// Where the game hangs the angel wings on a species: the bone's path, and the wings' pose below that bone.
struct WingMount {
    std::string path;
    float scale;
    Vec3 position;
    Vec3 eulerDeg;
    /// The bones from there on to the neck and the head, on a species whose head the game looks up by path.
    std::string pathToHead;
};

enum class Foot { Paw, Hoof, Stump, Claw, Bird, Web };

/// A pair of legs, given by the right one.
struct LegPair {
    Vec3 hip;
    float thigh;  ///< Radius at the hip.
    float ankle;  ///< Radius at the ankle, which also sizes the foot.
    Foot foot;
    Color footColor;
    float splay = 0;  ///< How much farther out than the hip the foot stands.
};

enum class EarTip { Round, Leaf, Pointed };

/// A pair of ears, given by the right one, in head units. Unturned it stands upright with its hollow to the front.
struct EarPair {
    Vec3 root;
    Vec3 turnDeg;
    Vec2 size;
    EarTip tip;
    Color outside;
    Color inside;
};

struct Leg {
    int hip, knee, ankle;
    bool front;
    float side;  ///< 1 on the right, -1 on the left.
};

/// The bones that clips move. A part that the animal lacks is empty or 0.
struct Skeleton {
    int body = 0, neck = 0, head = 0, jaw = 0;
    std::vector<Leg> legs;
    std::vector<int> tail, trunk;
    std::vector<int> ears, wings;  ///< The right one, then the left.
};

struct Animal {
    Model model;
    Skeleton bones;
    Bounds torso;
};

/// Puts an animal together. Body() comes first, and Head() before all that sits on the head. Those are given in head
/// units: the head's centre is the origin and its radius 1. Everything else is in metres, with the feet on y = 0.
class Figure {
public:
    Figure(std::string name, WingMount mount);

    void Body(const std::vector<Section>& sections, const Coat& coat);
    void Body(const Shape& torso, const Coat& coat);
    void OnBody(const Shape& piece, const Coat& coat);
    void Legs(const LegPair& pair, const Coat& coat);
    void Tail(const std::vector<Section>& sections, const Coat& coat);
    /// `right` is folded against the body or hangs beside it.
    void Wings(Vec3 shoulder, const Shape& right, const Coat& coat);
    void Neck(const std::vector<Section>& sections, const Coat& coat);
    void OnNeck(const Shape& piece, const Coat& coat);

    void Head(Vec3 center, float radius, const Shape& skull, const Coat& coat, float pitchDeg = 0);
    void OnHead(const Shape& piece, const Coat& coat);
    void Jaw(Vec3 hinge, const Shape& piece, const Coat& coat);
    void OnJaw(const Shape& piece, Color color);
    void Trunk(const std::vector<Section>& sections, const Coat& coat);
    void Ears(const EarPair& pair);
    /// Set into whatever of the head lies in that direction from `from`.
    void Eyes(float yawDeg, float pitchDeg, float size, Color iris = Rgb(0x7a4a2a), Vec3 from = Vec3(0));
    /// These two lie on the head as it is seen from the front, on both sides.
    void Dots(Vec2 center, Vec2 radii, Color color);
    void Lines(const std::vector<Vec2>& points, float width, Color color = kInk);

    Animal Finish(float mass);

private:
    Shape InHead(const Shape& piece) const { return piece.Transform(_headSpace); }
    Vec3 InHead(Vec3 point) const { return _headSpace * Vec4(point, 1); }
    /// Leans the normals towards the torso's where the two meet, so that shading shows no seam.
    Shape GrownFromTorso(Shape limb) const;
    Shape FarCoat() const;
    void AddNeckBone(Vec3 position);
    /// The loft of a tail or trunk, bound to a new chain of bones.
    std::vector<int> AddLimb(const std::string& name, int parent, const std::vector<Section>& sections,
                             const Coat& coat, const Mat4& space);
    std::vector<int> AddPair(const std::string& name, int parent, Vec3 joint, const Shape& right);

    WingMount _mount;
    Animal _animal;
    Hide _hide;
    Shape _torso;
    Shape _skin;
    Shape _legs;  ///< Kept apart so that the far level can be gentler with them.
    float _thinnestAnkle = 1;
    Shape _eyes;  ///< Kept apart so that no shade is baked into them.
    Shape _farEyes;
    Shape _face;  ///< In head units: what eyes and lines are laid on.
    Mat4 _headSpace{1};
    int _neckParent = 0;
    std::string _neckName = "Neck";
    std::string _headName = "Head";
};

/// An ellipsoid in place.
Shape Ball(Vec3 center, Vec3 radii, int sides = 10);
/// The usual skull.
Shape Skull(Vec3 radii);
/// A smooth taper with an open root: horns, tusks, antlers, beaks.
Shape Horn(const std::vector<Section>& sections, int sides = 6, int steps = 2);
Shape Spike(Vec3 root, Vec3 tip, float radius, int sides = 4);

}  // namespace art::animals
