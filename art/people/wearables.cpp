/*
 * Bakes wings in four colours and an armband, each as a model and as pictures. Shapes are first
 * built where a student wears them; AddPart then takes them through the inverse of the mount into
 * the item's own space, and WornBy puts the finished item back on a posed student for the
 * pictures. Both steps must therefore use the same mount. Each part's name goes to its node and
 * its material, and the tints in BakeWearables refer to parts by that name.
 */
#include "kit/finish.h"
#include "people/figure/students.h"
#include "people/figure/trimmings.h"
#include "people/groups.h"

// Each is modelled where a student wears it, and then taken back through the game's mount into its own space. Every
// part that the colour panel can change is an object and a material of its own.
namespace art::people {
namespace {

constexpr Vec3 kWingRoot{0, 0.17f, -0.11f};  // From the chest bone.

/// One row of feathers, from the body to the wing's tip.
struct Tier {
    const char* name;
    int feathers;
    float innerLength, outerLength, width;
    float depth;  ///< How far it stands out on either face.
};

// Ordered from the longest feathers, next to the middle plane, to the shortest, furthest out;
// WingRow::tiers follows the same order. The depths leave room for the 0.0012 added per feather:
// the last of the Primaries lies at 0.002 + 7 * 0.0012 = 0.0104, still under the 0.013 where the
// Coverts begin.
constexpr Tier kTiers[] = {
    {"Primaries", 8, 0.24f, 0.4f, 0.05f, 0.002f},
    {"Coverts", 8, 0.16f, 0.24f, 0.046f, 0.013f},
    {"Down", 7, 0.09f, 0.13f, 0.042f, 0.024f},
};

/// The right wing's leading edge, from its root.
Vec3 LeadingEdge(float share) { return {0.04f + 0.34f * std::pow(share, 1.3f), 0.25f * std::sin(share * 1.8f), 0}; }

Shape Feathers(const Tier& tier) {
    // One unit long from the origin and two wide, so a tier's lengths are true lengths while its
    // width is half of the feather's.
    const Outline vane = {{0, -0.1f}, {0.7f, 0.1f},   {1, 0.62f},  {0.8f, 0.86f},
                          {0.2f, 1},  {-0.5f, 0.94f}, {-1, 0.68f}, {-0.7f, 0.1f}};
    const Shape feather =
        Polygon(vane).Paint([](Vec3 point) { return glm::mix(Darker(kWhite, 0.8f), kWhite, point.y); });
    Shape wing;
    for (int i = 0; i < tier.feathers; ++i) {
        // The curve packs the feathers closer near the root: halfway along, the angle is 8 + 94 *
        // 0.375, about 43 degrees, and not 55. A tier needs at least two feathers, or the share
        // divides by zero.
        const float share = i / (tier.feathers - 1.0f), angleDeg = glm::mix(8.0f, 102.0f, share * (share + 1) / 2);
        const Shape placed = feather.Scale({tier.width, glm::mix(tier.innerLength, tier.outerLength, share), 1})
                                 .Turn({0, 0, 180 + angleDeg})
                                 .Move(LeadingEdge(share) + Vec3(0, 0, tier.depth + 0.0012f * i));
        wing += placed + placed.Scale({1, 1, -1});
    }
    return wing;
}

Shape WingArm() {
    std::vector<Section> sections;
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        sections.push_back({LeadingEdge(share), 0.04f - 0.008f * share});
    return Loft(sections, {.sides = 6});
}

struct WingRow {
    std::string_view color;
    std::array<Color, std::size(kTiers)> tiers;
};

constexpr WingRow kWings[] = {
    {"White", {Rgb(0xe9eefc), Rgb(0xf7f9ff), Rgb(0xffffff)}},
    {"Blue", {Rgb(0x3d86ea), Rgb(0x6cb4fa), Rgb(0xbfe4ff)}},
    {"Red", {Rgb(0xd93342), Rgb(0xf5605a), Rgb(0xffab8f)}},
    {"Black", {Rgb(0x2c2a3d), Rgb(0x433f5c), Rgb(0x625b85)}},
};

// Hangs the part on node 0, so the caller adds the root node first. The node takes its name before
// the material is moved away.
void AddPart(Model& model, const Pose& mount, const Shape& shape, Material material) {
    Node part{.name = material.name, .parent = 0};
    AddMesh(part, model.Add(std::move(material)), shape.Transform(glm::inverse(mount.Matrix())));
    model.Add(std::move(part));
}

Model MakeWings(const WingRow& row) {
    Model model;
    model.Add(Node{.name = "AngelWing_" + std::string(row.color)});
    for (std::size_t i = 0; i < std::size(kTiers); ++i) {
        // The arm joins the last tier and shares its material, so a tint on Down colours it too.
        const Shape wing = Feathers(kTiers[i]) + (i + 1 == std::size(kTiers) ? WingArm() : Shape());
        AddPart(model, WingMount(), wing.Turn({0, 24, 0}).BothSides().Move(kWingRoot),
                {.name = kTiers[i].name, .color = row.tiers[i]});
    }
    return model;
}

std::shared_ptr<const Picture> PaintLettering() {
    Painter painter(256, 64, Color(1, 1, 1, 0));
    painter.Text("団長", {128, 32}, {.size = 40, .color = kWhite});
    for (const float y : {0, 58}) painter.Fill(Path::Rect({0, y}, {256, 6}), kWhite);
    return painter.ToTexture();
}

Model MakeArmband() {
    // Made upright and facing +z, then laid along the left arm with its front to the outside.
    const auto onArm = [](const Shape& shape) {
        // The first turn takes the front from +z to -x; the second lays the band's axis along x
        // and brings the front up to +y. In the other order the axis would end along z.
        return shape.Turn({0, -90, 0}).Turn({0, 0, -90}).Move({-0.115f, 0, 0});
    };
    Model model;
    model.Add(Node{.name = "Wansyou"});
    AddPart(model, ArmbandMount(),
            onArm(Lathe({{0.04f, -0.048f}, {0.066f, -0.048f}, {0.066f, 0.048f}, {0.04f, 0.048f}}, 12)),
            {.name = "Band", .color = Rgb(0xe2383f)});
    // The radius is 0.002 more than the band's, so the letters lie over it without sharing its
    // surface.
    AddPart(
        model, ArmbandMount(), onArm(Lathe({{0.068f, -0.049f}, {0.068f, 0.049f}}, 12)),
        {.name = "Lettering", .color = Rgb(0xffe066), .texture = PaintLettering(), .alpha = Material::Alpha::Cutout});
    return model;
}

/// The item as it hangs on the bone `role` of a posed figure.
Exhibit WornBy(const Exhibit& figure, std::string_view role, const Pose& mount, const Model& item) {
    Pose place = mount;
    // Climbs from the bone towards the root, wrapping the place so far in the pose of each bone on
    // the way. Node 0 ends the walk without its pose being applied, and the scale stays the
    // mount's own.
    for (int bone = BoneOf(*figure.model, role); bone > 0; bone = figure.model->nodes[bone].parent) {
        const Pose& parent = figure.poses[bone];
        place = {parent.position + parent.rotation * place.position, parent.rotation * place.rotation, place.scale};
    }
    return {&item, place};
}

}  // namespace

void BakeWearables(const Output& output) {
    const Model student = MakeStudent("f02_blazer_000_l");
    const Exhibit wearer = Standing(student);
    std::vector<SheetCell> cells;
    const auto picture = [&](const std::string& path, const Exhibit& item, float yawDeg) {
        cells.push_back({path, Portrait(item, yawDeg)});
        output.WritePicture(path, cells.back().picture);
        const std::array both = {wearer, item};
        if (output.WantsSheets()) cells.push_back({"", Render(both, Frame(both, yawDeg, 10), {320, 320})});
    };

    for (const WingRow& row : kWings) {
        const Model wings = MakeWings(row);
        output.WriteModel("Prefab/" + wings.nodes.front().name, wings);
        Exhibit worn = WornBy(wearer, "Spine2", WingMount(), wings);
        picture("Img/ImgWing" + std::string(row.color), worn, 180);
        if (row.color != "White") continue;
        worn.tints = {{"Primaries", Rgb(0xb07cf2)}, {"Coverts", Rgb(0x62dcc8)}, {"Down", Rgb(0xffe066)}};
        picture("Img/ImgWing_col", worn, 180);
    }

    const Model armband = MakeArmband();
    output.WriteModel("Prefab/Wansyou", armband);
    Exhibit worn = WornBy(wearer, "LeftArm", ArmbandMount(), armband);
    picture("Img/IconWansyou", worn, -90);
    worn.tints = {{"Band", Rgb(0x8a62e0)}, {"Lettering", Rgb(0x7df5d8)}};
    picture("Img/IconWansyou_col", worn, -90);
    output.WriteSheet("wearables", [&] { return ContactSheet(cells, 5); });
}

}  // namespace art::people
