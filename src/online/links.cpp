/*
 * Opens web addresses in the browser, counts each opening in the save, and shares the screen with
 * the store links. GetURL turns away unset and non-web addresses before it touches the save, then
 * counts under the key that CounterKey picks. The rating button leads there too, except on iOS,
 * where it asks for the review prompt.
 */
#include "online/links.h"

#include "core/device.h"
#include "core/save.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "online/prompts.h"
#include "platform/build_settings.h"
#include "platform/links.h"
#include "platform/net/url.h"
#include "platform/overlay.h"
#include "platform/share_sheet.h"

using platform::Settings;

namespace Com {
namespace {

// Store addresses share one counter per store, and other addresses are their own key. The prompts
// test for "AndroidStore" and for the channel's address, so changing a key changes whom they ask.
std::string CounterKey(const std::string& url) {
    // An empty prefix is found in every string, so without the first test an unset one would turn
    // all addresses into store addresses.
    const auto hasPrefix = [&](const std::string& prefix) { return !prefix.empty() && engine::Contains(url, prefix); };
    if (url == Settings().androidStoreUrl || hasPrefix(Settings().androidStorePrefix)) return "AndroidStore";
    return hasPrefix(Settings().iosStorePrefix) ? "AppleStore" : url;
}

}  // namespace

void GetURL(const std::string& url) {
    if (url.empty()) return platform::ShowNotice(platform::Notice::LinkUnset);

    // The address becomes a save key, and may have come from the server: "coin" must not get through.
    if (!platform::IsWebAddress(url)) return;
    engine::LogInfo("key= {}", url.substr(0, url.find('?')));
    AddLocal(CounterKey(url));
    platform::Links().Open(url);
}

void GetURLRate() { IsIOS() ? ShowIOSReview(true) : GetURL(Settings().androidStoreUrl); }

void Share() {
    platform::Sharing().ShareScreen(
        Tr("Now my Fennick.\n#Quorvel\nAndroid ", "今の私のFennickの様子\n#Quorvel\nAndroid版 ") +
        Settings().androidShortUrl + Tr("\niOS ", "\niOS版 ") + Settings().iosShortUrl);
}

}  // namespace Com

namespace Btn {

void onTwitter() { Com::GetURL(Settings().newsFeedUrl); }
void onInsta() { Com::GetURL(Settings().photoFeedUrl); }
void onYouTube() { Com::GetURL(Settings().videoChannelUrl); }
void onRate() { Com::GetURLRate(); }

void onLineAt() {
    Com::AddAnimeTxt(White(Tr("If LINE is installed, open the page\nIf you can't send, Plz send from YouTube comment",
                              "LINEがインストールされている場合、ページを開きます。\n"
                              "もし難しい場合はYouTubeのコメントなどでご連絡ください")));
    Com::GetURL(Settings().messagingUrl);
}

}  // namespace Btn
