#pragma once

namespace EditManager {

/// Whatever greets the player on arriving: a hint, the first name entry, a request for a rating, the daily bonus.
void ShowPrompts();

/// Makes the version label a link to the store when the server knows of a newer version.
void LinkNewVersion();

}  // namespace EditManager
