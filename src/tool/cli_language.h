// The command line's own words in the user's language: the labels of --help (Usage, Options, ...),
// the help and version flags, and the usage errors CLI11 words in English.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

// Before the subcommands are added: the labels, the flags' descriptions, the failure message.
void translateCommandLine(CLI::App& app);
// After every subcommand is declared: the groups CLI11 named before the translation could reach them.
void translateGroups(CLI::App& app);
// A usage error of CLI11 in the user's language (an error it words in no known way stays as it is).
std::string translatedUsageError(const std::string& english);
