#pragma once

#include "server/standings.h"

// The HTML pages. Whatever they take from a query or an upload is escaped.
namespace server {

std::string RankingPage(const Fields& query, const Standings& standings);
std::string ReportCardPage(const Fields& query);
std::string StaffRollPage(const Fields& query);

}  // namespace server
