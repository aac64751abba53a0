/*
 * Offers the player either one button or a row of up to four, all made from the same template and
 * kept in global handles. Each offer normally begins with DeleteAddBtn, which removes the single
 * button and the row alike, so the two kinds replace each other. The taps are bound without the OK
 * sound.
 */
#include "core/action_buttons.h"

#include <array>

#include "core/buttons.h"
#include "core/objects.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace Com {
namespace {

constexpr float kRowY = -100;
constexpr float kPitch = 120;
constexpr float kScale = 0.8f;
constexpr Color kSeeThrough{1, 1, 1, 0.6f};
constexpr Vec2 kTwoLineSize{130, 50};
constexpr int kCharactersThatFit = 7;
constexpr Vec2 kSizePerCharacter{22, 48};

constexpr std::array kRow{&_addBtn1, &_addBtn2, &_addBtn3, &_addBtn4};

/// Empty when the template is missing.
Handle<ui::Image> MakeButton(std::string_view objectName, std::string_view label, float x) {
    const ObjectHandle button = AddChild("Prefab/Btn", engine::Find("ActiveCanvas"), objectName, {x, kRowY, 0});
    if (!button) return {};
    SC(button, kScale);
    Hide(button->FindChild("Lock"));
    SetTxt("Text", label, button);

    const auto background = button->GetComponent<ui::Image>();
    background->SetColor(kSeeThrough);
    return background;
}

/// Hidden at once, so that it cannot be tapped or found again in the rest of the frame.
void Remove(ObjectHandle& button) {
    Hide(button);
    // The exchange empties the caller's variable, so the globals do not go on naming a button that
    // is being destroyed.
    engine::Destroy(std::exchange(button, {}));
}

}  // namespace

ObjectHandle AddBtn(std::string_view name, Action callBack, float scale, bool isFirstDelBtn) {
    if (isFirstDelBtn) DeleteAddBtn();
    const Handle<ui::Image> background = MakeButton("BtnActive", name, 0);
    if (!background) return {};

    ui::Rect& rect = background->Layout();
    const int length = CharacterCount(name);
    // An explicit scale wins over fitting the text. Otherwise a one-line label of 10 characters
    // gets 220 by 48, while one of up to 7 keeps the template's size.
    if (scale != 1) {
        rect.SetSize(rect.Size() * scale);
    } else if (length > kCharactersThatFit && !engine::Contains(name, "\n")) {
        rect.SetSize(kSizePerCharacter * Vec2(length, 1));
    }

    _addBtn = background->Owner();
    const Action onTap = [callBack = std::move(callBack)] {
        if (callBack) callBack();
        Remove(_addBtn);
    };
    Btn(_addBtn, onTap, false);
    return _addBtn;
}

void AddBtn(const std::vector<std::string>& names, std::function<void(int)> callBack, bool isDelBtn) {
    DeleteAddBtn();
    // Names after the fourth are dropped.
    const int count = static_cast<int>(std::min(names.size(), kRow.size()));
    for (int i = 0; i < count; ++i) {
        // Four buttons get slots -2 to 1 and stand at x -240, -120, 0 and 120. Three get -1 to 1,
        // with the middle one at 0.
        const int slot = i - count / 2;
        const auto background =
            MakeButton("BtnActive" + std::to_string(i + 1), names[i], static_cast<float>(slot) * kPitch);
        if (!background) return;
        if (engine::Contains(names[i], "\n")) background->Layout().SetSize(kTwoLineSize);

        *kRow[i] = background->Owner();
        const Action onTap = [=] {
            // Cleared before the callback, so that buttons offered by the callback are not removed
            // along with the old ones.
            if (isDelBtn) DeleteAddBtn();
            callBack(i);
        };
        Btn(*kRow[i], onTap, false);
    }
}

void DeleteAddBtn() {
    // Counts even when no button was on offer.
    ++_DeleteAddBtnCount;
    Remove(_addBtn);
    for (ObjectHandle* button : kRow) Remove(*button);
}

}  // namespace Com
