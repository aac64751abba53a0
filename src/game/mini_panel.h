#pragma once

namespace Btn {

/// Binds the panel of motions, camera and faces, and the button that opens it.
void InitMiniPanel();

}  // namespace Btn
