/*
 * Edits text from the input events of each frame while the field is Screens().focusedField. Typing
 * goes through Edit, which calls SetText to filter and store, then raises onChange if something
 * changed. Text still being composed is kept apart in _composition and shown after _text until it
 * is committed. Show refreshes the label and placeholder, and ShowCaret then follows the label's
 * layout.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr float kBlinkSec = 1;
constexpr float kCaretWidth = 2;

}  // namespace

void InputField::Load(const Properties& settings) {
    Control::Load(settings);
    _maxLength = settings.Get("maxLength", _maxLength);
    _multiline = settings.Get("multiline", _multiline);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Drops control characters, so "a\tb" becomes "ab"; line breaks survive only in a multiline
    // field.
    std::erase_if(characters, [this](char32_t c) { return c < U' ' && !(_multiline && c == U'\n'); });
    // Cut after decoding, so that the limit counts characters and never splits one in the middle
    // of its bytes.
    if (_maxLength > 0 && std::ssize(characters) > _maxLength) characters.resize(_maxLength);
    _text = EncodeUtf8(characters);
    Show();
}

bool InputField::HasFocus() const { return FocusedField().Get() == this; }

void InputField::Focus() {
    if (HasFocus()) return;
    // The other field finishes first, so its handlers run before this one has the keyboard.
    if (const Handle<InputField> other = FocusedField()) other->EndEdit();
    Screens().focusedField = this;
    Show();
}

void InputField::EndEdit() {
    if (!HasFocus()) return;
    // Focus goes before any handler runs, so a handler that calls EndEdit again returns at once,
    // and Show can bring the placeholder back.
    Screens().focusedField = {};
    // Unfinished composition is committed. It is emptied before Edit shows the text, or it would
    // appear twice.
    Edit(_text + std::exchange(_composition, {}));
    // A copy is passed, so the handlers' argument outlives a change of _text or the end of the
    // field.
    onEndEdit.Raise(std::string(_text));
}

void InputField::OnCreate() {
    Control::OnCreate();
    // The descendant "Text" is required; the placeholder and the caret may be absent.
    _label = Owner().FindDescendant("Text")->GetOrAddComponent<Text>();
    _label->SetRich(false);
    _placeholder = Owner().FindDescendant("Placeholder");
    if (const ObjectHandle caret = _label->Owner().FindChild("Caret")) _caret = caret->GetOrAddComponent<Rect>();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Disabling drops the focus without raising onEndEdit, and discards the composition.
    if (HasFocus()) Screens().focusedField = {};
    _composition.clear();
}

void InputField::Release(bool isTap) {
    if (isTap) Focus();
}

void InputField::Advance(float deltaSec) {
    _secSinceEdit += deltaSec;
    for (const InputEvent& event : Input().Events()) {
        // Checked for each event, since an earlier one may have ended the edit: letters after
        // Return in the same frame are not taken.
        if (!HasFocus()) break;
        if (const auto* text = std::get_if<TextEvent>(&event)) Type(*text);
        if (const auto* key = std::get_if<KeyEvent>(&event)) Type(*key);
    }
    ShowCaret();
}

void InputField::Type(const TextEvent& event) {
    _composition = event.isComposing ? event.text : std::string();
    // While composing, _text is unchanged and onChange stays silent, but SetText still refreshes
    // the label.
    Edit(event.isComposing ? _text : _text + event.text);
}

void InputField::Type(const KeyEvent& event) {
    // While the input method composes, the keys are its own.
    if (!event.isDown || !_composition.empty()) return;

    if (event.key == "backspace" && !_text.empty()) {
        // Decoding makes backspace remove a whole character, even one of several bytes.
        std::u32string characters = DecodeUtf8(_text);
        characters.pop_back();
        Edit(EncodeUtf8(characters));
    } else if (event.key == "return" && _multiline) {
        Edit(_text + '\n');
    } else if (event.key == "return" || event.key == "escape") {
        EndEdit();
    }
}

void InputField::Edit(std::string_view text) {
    const std::string before = _text;
    SetText(text);
    // Compared after filtering, so a letter typed into a full field raises nothing.
    if (_text != before) onChange.Raise(std::string(_text));
}

void InputField::Show() {
    // Restarts the blink, so the caret is visible for the first half second after an edit.
    _secSinceEdit = 0;
    if (_label) _label->SetText(_text + _composition);
    if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty() && !HasFocus());
}

void InputField::ShowCaret() {
    if (!_caret) return;
    _caret->Owner().SetActive(HasFocus() && std::fmod(_secSinceEdit, kBlinkSec) < kBlinkSec / 2);
    if (!HasFocus()) return;

    const TextLayout& lines = _label->Lines();
    _caret->SetSize({kCaretWidth, lines.endHeight});
    _caret->Owner().SetLocalPosition(Vec3(_label->Layout().Area().min + lines.end + Vec2(kCaretWidth, 0), 0));
}

Handle<InputField> FocusedField() { return Screens().focusedField; }

}  // namespace engine::ui
