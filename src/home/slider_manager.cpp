/*
 * Lets the player recolour a worn item and brings the colours back later. Add gathers the item's
 * materials, hides the shop and attaches a ColorPanel, whose sliders write straight into the
 * chosen material. Nothing is stored until Close, which writes the channels of every material and
 * then removes the panel. LoadColor reads the same keys, so both sides depend on ColorKey and on
 * unchanged object and material names.
 */
#include "home/slider_manager.h"

#include <array>

#include "catalogues/quest.h"
#include "core/buttons.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/scroll.h"
#include "core/widgets.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "home/edit_manager.h"
#include "platform/save_store.h"

namespace SliderManager {
namespace {

// The place of an entry in kChannels is also the index into a colour, so reordering the table
// would mix up the components.
struct Channel {
    std::string_view slider;
    std::string_view keySuffix;
};

/// In the order of a colour's components.
constexpr std::array<Channel, 3> kChannels{{{"SliderRed", "_r"}, {"SliderGreen", "_g"}, {"SliderBlue", "_b"}}};
constexpr int kChannelCount = kChannels.size();

constexpr Vec2 kFirstPartButton{-34, 183};
constexpr float kPartButtonPitch = 50;
constexpr float kPartButtonSide = 38;
constexpr Color kChosenPartTint{1, 1, 0, 1};

// Takes the first material of each mesh renderer and skips renderers without one; an empty handle
// gives an empty list.
std::vector<engine::MaterialPtr> MaterialsOf(ObjectHandle item) {
    std::vector<engine::MaterialPtr> materials;
    if (!item) return materials;
    for (const auto& renderer : item->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (engine::MaterialPtr material = renderer->FirstMaterial()) materials.push_back(std::move(material));
    }
    return materials;
}

// An item "Hat" with a material "Felt" gives "Hat_Felt_r" for channel 0. Materials of one item
// that share a name share their stored colour.
std::string ColorKey(const std::string& itemName, const engine::Material& material, int channel) {
    return (itemName + "_" + material.name).append(kChannels[channel].keySuffix);
}

/// The panel takes the place of the shop, and holds the avatar still.
void SetPanelOpen(bool isOpen) {
    Com::_this->_isColorSetting = isOpen;
    for (const ObjectHandle screen : {EditManager::_Header, EditManager::_Edit, Scroll::_prebScroll}) {
        Com::SetActive(screen, !isOpen);
    }
}

/// Edits one of an item's materials at a time. Its buttons and sliders lie below it, and so never outlive it.
class ColorPanel : public engine::Component {
public:
    ColorPanel(std::string itemName, std::vector<engine::MaterialPtr> materials)
        : _itemName(std::move(itemName)), _materials(std::move(materials)) {}

private:
    void OnCreate() override {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // _part is read when the slider moves, so one callback serves whichever material is
            // chosen then.
            SliderOf(channel).onChange.Add([this, channel](float value) { _materials[_part]->color[channel] = value; });
        }
        Com::Btn(Owner().FindChild("BtnRandom"), [this] { Randomize(); });
        Com::Btn(Owner().FindChild("BtnClose"), [this] { Close(); });
        if (_materials.size() > 1) AddPartButtons();
        Select(0);
    }

    ui::Slider& SliderOf(int channel) const {
        return *Owner().FindChild(kChannels[channel].slider)->GetComponent<ui::Slider>();
    }

    void AddPartButtons() {
        for (int part = 0; part < std::ssize(_materials); ++part) {
            const ObjectHandle button = Com::AddChild("Prefab/BtnCommon", Owner());
            button->GetComponent<ui::Rect>()->SetSize(Vec2(kPartButtonSide));
            // The buttons run to the right: part 0 at x = -34, part 1 at 16, part 2 at 66.
            Com::XY2(button, kFirstPartButton.x + kPartButtonPitch * static_cast<float>(part), kFirstPartButton.y);
            Com::SetTxt("Text", std::to_string(part + 1), button);
            _partButtons.push_back(Com::Btn(button, [this, part] { Select(part); }));
        }
    }

    void Select(int part) {
        // Set before the sliders are touched, since their callbacks write to the material at this
        // index.
        _part = part;
        for (int i = 0; const Handle<ui::Button> button : _partButtons) {
            Com::SetBtnColor(button, i++ == part ? kChosenPartTint : engine::kWhite);
        }
        for (int channel = 0; channel < kChannelCount; ++channel) {
            SliderOf(channel).SetValueSilently(_materials[part]->color[channel]);
        }
    }

    void Randomize() {
        for (const engine::MaterialPtr& material : _materials)
            material->color = {Com::R(0, 1), Com::R(0, 1), Com::R(0, 1), 1};
        Select(_part);
    }

    void Close() {
        for (const engine::MaterialPtr& material : _materials) {
            for (int channel = 0; channel < kChannelCount; ++channel) {
                platform::Store().SetFloat(ColorKey(_itemName, *material, channel), material->color[channel]);
            }
        }
        platform::Store().Flush();
        Quest::SaveQuestData("ColorCustomize");
        SetPanelOpen(false);
        // Destroying the owner ends this component as well, so it comes last, after everything
        // that reads a member.
        Owner().Destroy();
    }

    std::string _itemName;
    std::vector<engine::MaterialPtr> _materials;
    std::vector<Handle<ui::Button>> _partButtons;
    int _part = 0;
};

}  // namespace

void Add(ObjectHandle target0) {
    std::vector<engine::MaterialPtr> materials = MaterialsOf(target0);
    // ColorPanel selects part 0 as soon as it is created, so it must not be given an empty list.
    if (materials.empty()) return;
    SetPanelOpen(true);
    Com::AddChild("Prefab/CanvasColorSetting")->AddComponent<ColorPanel>(target0->Name(), std::move(materials));
}

void LoadColor(ObjectHandle target0) {
    const platform::SaveStore& store = platform::Store();
    for (const engine::MaterialPtr& material : MaterialsOf(target0)) {
        // Close writes the three channels together, so the red key alone tells whether a colour
        // was stored. Alpha is not stored and stays as it is.
        if (!store.HasKey(ColorKey(target0->Name(), *material, 0))) continue;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            material->color[channel] = store.GetFloat(ColorKey(target0->Name(), *material, channel));
        }
    }
}

}  // namespace SliderManager
