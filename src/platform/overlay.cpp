/*
 * Puts platform notices over the game one at a time: each is a fresh overlay that replaces the one
 * on screen and removes itself on a timer, and a list of them is worked through by delayed calls.
 */
#include "platform/overlay.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

constexpr float kNoticeSec = 6;

/// The label of each Notice.
constexpr std::string_view kNoticeLabels[] = {
    "Shared",       "ShareFailed",   "SaveFailing",     "SaveLocked",     "SaveDiskFull", "SaveNotAllowed",
    "SaveResumed",  "SaveSetAside",  "SaveValuesReset", "SavePartlyLost", "SaveMended",   "KeptDamaged",
    "KeptOutdated", "KeptUnmatched", "KeptForeign",     "KeptUnreadable", "LinkUnset"};

}  // namespace

engine::ObjectHandle MakeOverlay(std::string_view name) {
    const engine::ObjectHandle overlay = engine::Instantiate("Platform/" + std::string(name));
    engine::CurrentScene().KeepAcrossScenes(overlay);
    return overlay;
}

void ShowNotice(Notice notice, std::string_view detail, std::string_view figure) {
    // The one shown goes from this frame on, though it is destroyed only at the frame's end.
    if (const engine::ObjectHandle shown = engine::Find("/SystemNotice")) {
        shown->SetActive(false);
        engine::Destroy(shown);
    }
    const engine::ObjectHandle overlay = MakeOverlay("SystemNotice");
    if (!overlay) return;

    // The enum value is the index, so the labels must keep the order of Notice: SaveLocked is 3
    // and picks the fourth label.
    const engine::ObjectHandle headline = overlay->FindDescendant(kNoticeLabels[static_cast<int>(notice)]);
    headline->SetActive(true);
    headline->GetComponent<engine::ui::Text>()->FillIn(figure);
    overlay->FindDescendant("Detail")->GetComponent<engine::ui::Text>()->SetText(detail);
    // Holds this overlay's own handle instead of finding it by name, so the timer of a notice
    // replaced early is not aimed at its successor.
    engine::DelayedCall(kNoticeSec, [overlay] { engine::Destroy(overlay); });
}

void ShowNoticesInTurn(std::vector<NoticeLine> lines) {
    if (lines.empty()) return;
    ShowNotice(lines.front().notice, lines.front().detail, lines.front().figure);
    // Erased only after the call above, whose views point into this line's strings.
    lines.erase(lines.begin());
    // The rest travel as a copy, one fewer each time: three lines start at about 0, 6 and 12
    // seconds.
    if (!lines.empty()) engine::DelayedCall(kNoticeSec, [lines] { ShowNoticesInTurn(lines); });
}

}  // namespace platform
