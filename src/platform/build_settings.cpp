/*
 * Fills the build settings from the configured list and then from NAME=VALUE overrides. Both go
 * through Set, which finds the name in kSettings, checks the value against the Form of that entry
 * and writes the field it points to. An unknown name or an unfit value throws, so a bad setting
 * stops the start instead of surfacing later. A new setting needs a field and a line in that
 * table.
 */
#include "platform/build_settings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/net/url.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kConfigured[] = {
#include "configured_settings.inc"
};

// A rule for values, with words that complete the message "The setting ... must be ...".
struct Form {
    bool (*fits)(std::string_view value);
    std::string_view description;
};

// One letter for each digit from 1 to 9. They must differ, because ConvertTime takes a letter's
// position as its digit, and a repeated letter would leave one digit without a code.
bool AreTimeLetters(std::string_view value) {
    return value.size() == 9 && std::set(value.begin(), value.end()).size() == 9 &&
           std::ranges::all_of(value, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

constexpr Form kText{[](std::string_view) { return true; }, "a text"};
// An empty address is allowed; for the server it selects the built-in base in ServerBase.
constexpr Form kAddress{[](std::string_view value) { return value.empty() || IsWebAddress(value); }, "a web address"};
// A token must come through percent-encoding unchanged, because SignedServerUrl puts one into the
// query as it stands.
constexpr Form kToken{[](std::string_view value) { return !value.empty() && PercentEncode(value) == value; },
                      "letters and digits"};
constexpr Form kLine{[](std::string_view value) { return !value.empty(); }, "a line of text"};
// Counts bytes, so a character outside ASCII takes up more than one of the 32.
constexpr Form kBlock{[](std::string_view value) { return value.size() == 32; }, "32 characters"};
constexpr Form kLetters{AreTimeLetters, "nine different lower-case letters"};
constexpr Form kAdMode{
    [](std::string_view value) { return value == "reward" || value == "close-early" || value == "none"; },
    "reward, close-early or none"};

struct Setting {
    std::string_view name;
    // A pointer to a member, which lets Set write any field without a branch for each name.
    std::string BuildSettings::*field;
    Form form;
};

// clang-format off
constexpr Setting kSettings[] = {
    {"server_url",           &BuildSettings::serverUrl,          kAddress},
    {"url_token",            &BuildSettings::urlToken,           kToken},
    {"form_token",           &BuildSettings::formToken,          kToken},
    {"grant_token_name",     &BuildSettings::grantTokenName,     kToken},
    {"grant_token",          &BuildSettings::grantToken,         kToken},
    {"cipher_key",           &BuildSettings::cipherKey,          kBlock},
    {"cipher_iv",            &BuildSettings::cipherIv,           kBlock},
    {"check_line",           &BuildSettings::checkLine,          kLine},
    {"time_letters",         &BuildSettings::timeLetters,        kLetters},
    {"ads",                  &BuildSettings::ads,                kAdMode},
    {"android_store_url",    &BuildSettings::androidStoreUrl,    kAddress},
    {"android_short_url",    &BuildSettings::androidShortUrl,    kAddress},
    {"android_store_prefix", &BuildSettings::androidStorePrefix, kText},
    {"ios_store_url",        &BuildSettings::iosStoreUrl,        kAddress},
    {"ios_short_url",        &BuildSettings::iosShortUrl,        kAddress},
    {"ios_store_prefix",     &BuildSettings::iosStorePrefix,     kText},
    {"video_channel_url",    &BuildSettings::videoChannelUrl,    kAddress},
    {"news_feed_url",        &BuildSettings::newsFeedUrl,        kAddress},
    {"photo_feed_url",       &BuildSettings::photoFeedUrl,       kAddress},
    {"messaging_url",        &BuildSettings::messagingUrl,       kAddress},
    {"privacy_policy_url",   &BuildSettings::privacyPolicyUrl,   kAddress},
    {"share_test_url",       &BuildSettings::shareTestUrl,       kAddress},
};
// clang-format on

}  // namespace

BuildSettings BuildSettings::Configured(const std::vector<std::string>& overrides) {
    BuildSettings settings;
    // The configured values go in first, so an override replaces them, and of two overrides for
    // one name the later wins.
    for (const auto& [name, value] : kConfigured) settings.Set(name, value);
    for (const std::string_view assignment : overrides) {
        // Only the first '=' divides, so a value may contain more of them: "a=b=c" gives the name
        // "a" and the value "b=c".
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) throw std::invalid_argument("A setting is given as NAME=VALUE.");
        settings.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return settings;
}

void BuildSettings::Set(std::string_view name, std::string_view value) {
    const Setting* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings)) throw std::invalid_argument(fmt::format("There is no setting {}.", name));
    // Checked before the assignment, so a value that is refused leaves the old one in place.
    if (!setting->form.fits(value)) {
        throw std::invalid_argument(fmt::format("The setting {} must be {}.", name, setting->form.description));
    }
    this->*setting->field = value;
}

// Ends in a slash in each case, because ServerUrl appends the file name directly.
std::string BuildSettings::ServerBase() const {
    if (serverUrl.empty()) return "built-in:quorvel/";
    return serverUrl.ends_with('/') ? serverUrl : serverUrl + '/';
}

std::string_view AppVersion() { return QUORVEL_VERSION; }

}  // namespace platform
