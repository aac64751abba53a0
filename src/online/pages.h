#pragma once

#include <optional>
#include <string>

// The server's pages, in the web view. In the game scene `GameManager::_isUI` is set while it shows.
namespace Com {

/// Shows `localHtml`, or else the page at `url`.
void ShowWebView(const std::string& url, const std::optional<std::string>& localHtml = {});

/// Does nothing unless it is showing.
void HideWebView();

void ShowRanking();
void ShowSeiseki();
void ShowStaffrollPage();

}  // namespace Com
