#pragma once

namespace Btn {

/// Opens the settings panel of the home or the game scene.
void ShowSetting();

/// The notification switch. It is only stored: the game schedules no notifications.
void onNotice();

}  // namespace Btn
