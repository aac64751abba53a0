#pragma once

#include <string>

class Driver;

/// Carries out one line of the protocol and returns the line that answers it. Whatever goes wrong is in the answer.
std::string Answer(Driver& driver, const std::string& line);
