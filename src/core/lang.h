#pragma once

/// What has to be rebuilt or relabelled when the language changes or a scene starts.
namespace Lang {

void UpdateLang();

/// Two labels of the settings panel.
void UpdateQuality();
void UpdateNotice();

bool IsJpDevice();

}  // namespace Lang
