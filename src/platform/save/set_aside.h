#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

// Moving files out of the way beside the save, so that nothing of them is lost and nothing else is written over.
namespace platform {

/// Where the file at `index` goes when a set is set aside under `number`.
using AsideName = std::function<std::filesystem::path(std::size_t index, int number)>;

/// Renames those of `files` that are there to `name(index, number)`, all under one number: the first from 1 at which
/// none of them would land on a file. Never renames over another file. Returns the number. Throws
/// std::filesystem::filesystem_error when a file cannot be renamed.
int SetAsideTogether(const std::vector<std::filesystem::path>& files, const AsideName& name);

}  // namespace platform
