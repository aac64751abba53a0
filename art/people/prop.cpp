/*
 * Turns each prop into a model with one node, writes it, and collects portraits for the sheet if
 * sheets are wanted.
 */
#include "people/prop.h"

#include "kit/finish.h"

namespace art::people {

void WriteProps(const Output& output, std::string_view sheet, const std::vector<Prop>& props) {
    std::vector<SheetCell> cells;
    for (const auto& [path, shape, solid] : props) {
        // "Prefab/Negi" gives "Negi". Without a slash, npos + 1 wraps round to 0 and the whole
        // path is the name.
        const std::string name(path.substr(path.rfind('/') + 1));
        Model model;
        Node node{.name = name};
        AddMesh(node, model.Add(Material{.name = name}), shape);
        if (solid) {
            AddBoxCollider(node, BoundsOf(shape).Center(), BoundsOf(shape).Size());
            AddRigidBody(node, {.mass = 0.5f});
        }
        model.Add(std::move(node));
        output.WriteModel(path, model);
        if (output.WantsSheets()) cells.push_back({name, Portrait({&model}, 25, 30, {240, 240})});
    }
    output.WriteSheet(sheet, [&] { return ContactSheet(cells, 7); });
}

}  // namespace art::people
