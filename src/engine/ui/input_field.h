#pragma once

#include "engine/ui/control.h"

namespace engine {
struct KeyEvent;
struct TextEvent;
}  // namespace engine

namespace engine::ui {

class Text;

/// Takes the keyboard from a tap on it until Return, Escape or a press elsewhere. It shows its text in the child
/// "Text", and the child "Placeholder" while it is empty.
class InputField final : public Control {
public:
    Handlers<const std::string&> onChange;  ///< Not for SetText.
    Handlers<const std::string&> onEndEdit;

    void Load(const Properties& settings) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool HasFocus() const;
    void Focus();
    void EndEdit();

private:
    void OnCreate() override;
    void OnDisable() override;
    void Release(bool isTap) override;
    bool KeepsDrag() const override { return false; }
    void Advance(float deltaSec) override;

    void Type(const TextEvent& event);
    void Type(const KeyEvent& event);
    void Edit(std::string_view text);
    void Show();
    void ShowCaret();

    std::string _text;
    std::string _composition;
    int _maxLength = 0;  ///< In characters; 0 is no limit.
    bool _multiline = false;
    float _secSinceEdit = 0;
    Handle<Text> _label;
    ObjectHandle _placeholder;
    Handle<Rect> _caret;
};

/// The field that has the keyboard, or none. While there is one, keys are text and not commands.
Handle<InputField> FocusedField();

inline bool WantsTextInput() { return static_cast<bool>(FocusedField()); }

}  // namespace engine::ui
