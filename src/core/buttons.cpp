/*
 * Connects callbacks to buttons, whether given as an object, found by path or newly made from the
 * template. Every route ends in the first Btn, which adds the handler and logs an object without a
 * button.
 */
#include "core/buttons.h"

#include "core/objects.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace Com {

Handle<ui::Button> Btn(ObjectHandle m, Action callBack, bool isSE) {
    const Handle<ui::Button> button = m ? m->GetComponent<ui::Button>() : nullptr;
    if (!button) {
        engine::LogWarning("There is no button to bind on {}", m ? m->Path() : "a missing object");
        return {};
    }
    // Handlers pile up: binding the same button twice runs both callbacks on one tap. An empty
    // callback is allowed and leaves just the sound.
    button->onTap.Add([callBack = std::move(callBack), isSE] {
        if (callBack) callBack();
        if (isSE) Sound::SE_ok();
    });
    return button;
}

Handle<ui::Button> Btn(std::string_view btnPath, Action callBack, bool isSE) {
    // An object that exists but has no button is logged by the other overload.
    if (const ObjectHandle object = engine::Find(btnPath)) return Btn(object, std::move(callBack), isSE);
    engine::LogWarning("There is no button \"{}\" to bind", btnPath);
    return {};
}

Handle<ui::Button> AddBtn(ObjectHandle parent, std::string_view btnName, Action callBack, float x, float y, bool isSE) {
    const ObjectHandle button = AddChild("Prefab/Btn", parent);
    if (!button) return {};
    SetTxt("Text", btnName, button);
    PosXY(button, x, y);
    return Btn(button, std::move(callBack), isSE);
}

void SetBtnColor(Handle<ui::Button> btn, Color color) {
    if (btn) btn->SetNormalColor(color);
}

}  // namespace Com
