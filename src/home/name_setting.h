#pragma once

/// The panel in which the player names the avatar.
namespace NameSetting {

/// Opens it. It does nothing outside the home scene.
void OnNameSetting();

/// Stores the name, unless it is blank, and closes the panel.
void OnNameSettingOK();

}  // namespace NameSetting
