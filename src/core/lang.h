#pragma once

/// What has to be rebuilt or relabelled when the language changes or a scene starts.
namespace Lang {

/// Switches every later text to the stored language, or stores another first.
void LoadStoredLanguage();
void StoreLanguage(bool isEn);

void UpdateLang();

/// Two labels of the settings panel.
void UpdateQuality();
void UpdateNotice();

bool IsJpDevice();

}  // namespace Lang
