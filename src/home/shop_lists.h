#pragma once

// The avatar shop's four grids. A tap puts on what is owned, and offers to buy what is not.

namespace EditCharactor {
void Show();
}

namespace EditCloth {
void Show();
}

namespace EditHair {
void Show();
}

namespace EditItem {
void Show();
}
