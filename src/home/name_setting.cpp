/*
 * Opens and closes the name panel and stores what was typed. OnNameSetting hides the home buttons,
 * and closing does not bring them back; that is left to the caller, which uses ShowHome.
 */
#include "home/name_setting.h"

#include "core/objects.h"
#include "core/save.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "home/edit_manager.h"

namespace NameSetting {
namespace {

constexpr std::string_view kNameKey = "charaName";

/// With the ideographic space of a Japanese keyboard, and the no-break and zero-width ones.
constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\r", "\u3000", "\u00a0", "\u200b"};

// Each pass strips at most one of each blank from either end, and passes repeat until the length
// stays the same. Blanks are compared as whole strings, so a multi-byte character is never cut in
// two. The result is a view into `text`, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return text;
}

ui::InputField& Field() { return *EditManager::_NameSetting->FindChild("InputField")->GetComponent<ui::InputField>(); }

// The name label is switched off while the panel is open.
void SetOpen(bool isOpen) {
    Com::SetActive(EditManager::_NameSetting, isOpen);
    Com::SetActive(EditManager::_Edit, isOpen);
    Com::SetActive(EditManager::_Header->FindChild("BtnSeiseki"), !isOpen);
    EditManager::_TxtName->SetEnabled(!isOpen);
}

}  // namespace

void OnNameSetting() {
    if (!EditManager::_NameSetting) return;
    Com::Hide(EditManager::_Btns);
    SetOpen(true);
    Field().SetText(Com::LoadLocal(kNameKey));
}

void OnNameSettingOK() {
    // A name of nothing but blanks leaves the stored one untouched, and the panel closes all the
    // same.
    if (const std::string_view name = Trimmed(Field().GetText()); !name.empty()) {
        Com::SaveLocal(kNameKey, name);
        EditManager::UpdateEditHeaderTxt();
    }
    SetOpen(false);
}

}  // namespace NameSetting
