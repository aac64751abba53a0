#pragma once

namespace GameManager {

/// Names the next open quest every 100 seconds, in place of any earlier series of notices.
void StartIntervalQuestNotice();
void EndIntervalQuestNotice();

/// Reports which character the player has come as.
void checkPlayQuest();

}  // namespace GameManager
