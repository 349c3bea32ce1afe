// CLI11 speaks English: its labels are set from the catalogue, and its usage errors are matched
// against the few forms it words them in and said again through the catalogue.
#include "tool/cli_language.h"

#include <array>
#include <regex>

#include "text/translate.h"

namespace {

// The groups of --help as CLI11 names them.
constexpr const char* cliOptions = trLater("Options");
constexpr const char* cliSubcommands = trLater("Subcommands");

// The labels CLI11's help asks its formatter for, and what the user reads for each.
void setLabels(CLI::FormatterBase& formatter) {
    formatter.label("Usage", tr("Usage"));
    formatter.label("OPTIONS", tr("OPTIONS"));
    formatter.label("SUBCOMMAND", tr("SUBCOMMAND"));
    formatter.label("SUBCOMMANDS", tr("SUBCOMMANDS"));
    formatter.label("Positionals", tr("Positionals"));
    formatter.label("REQUIRED", tr("REQUIRED"));
    formatter.label("Needs", tr("Needs"));
    formatter.label("Excludes", tr("Excludes"));
    formatter.label("TEXT", trc("type of an option's value", "TEXT"));
    formatter.label("INT", trc("type of an option's value", "INT"));
    formatter.label("UINT", trc("type of an option's value", "UINT"));
    formatter.label("FLOAT", trc("type of an option's value", "FLOAT"));
}

// One form of CLI11's usage errors: its English as a pattern, the message it becomes (the pattern's
// groups are the message's {1}, {2}, ...).
struct ErrorForm {
    const char* pattern;
    const char* message;
};

// In the order they are tried: the more particular forms first.
constexpr std::array errorForms{
    ErrorForm{"A subcommand is required", trLater("A subcommand is required")},
    ErrorForm{"Requires at least (\\d+) subcommands", trLater("Requires at least {1} subcommands")},
    ErrorForm{"(.+) is required", trLater("{1} is required")},
    ErrorForm{"The following arguments? (?:was|were) not expected: (.+)",
              trLater("Not expected on the command line: {1}")},
    ErrorForm{"Could not convert: (.+) = (.*)", trLater("{1}: '{2}' is not a valid value")},
    ErrorForm{"(.+): (.+) not in \\{(.*)\\}", trLater("{1}: '{2}' is none of {3}")},
    ErrorForm{"The value (.+) is not an allowed value for (.+)", trLater("{2}: '{1}' is not allowed")},
    ErrorForm{"(.+): too many inputs for a flag", trLater("{1} is a flag: it takes no value")},
    ErrorForm{"Expected exactly (\\d+) arguments? to (.+), got (\\d+)",
              trLater("{2} takes {1} values, not {3}")},
    ErrorForm{"(.+) requires (.+)", trLater("{1} needs {2}")},
    ErrorForm{"(.+) excludes (.+)", trLater("{1} cannot be given with {2}")},
    ErrorForm{"(.+) not found", trLater("{1} is no option here")},
};

std::string failureMessage(const CLI::App* app, const CLI::Error& error) {
    std::string message = translatedUsageError(error.what()) + "\n";
    if (app->get_help_ptr() != nullptr)
        message += tr("Run with {1} for more information.", app->get_help_ptr()->get_name()) + "\n";
    return message;
}

void translateOptionGroups(CLI::App& app) {
    for (CLI::Option* option : app.get_options())
        if (option->get_group() == cliOptions) option->group(tr(cliOptions));
    if (app.get_group() == cliSubcommands) app.group(tr(cliSubcommands));
    for (CLI::App* command : app.get_subcommands({})) translateOptionGroups(*command);
}

}  // namespace

void translateCommandLine(CLI::App& app) {
    setLabels(*app.get_formatter());
    app.set_help_flag("-h,--help", tr("Print this help message and exit"));
    app.failure_message(failureMessage);
}

void translateGroups(CLI::App& app) {
    translateOptionGroups(app);
}

std::string translatedUsageError(const std::string& english) {
    for (const ErrorForm& form : errorForms) {
        std::smatch found;
        if (!std::regex_match(english, found, std::regex(form.pattern))) continue;
        std::string message = tr(form.message);
        switch (found.size()) {
            case 1:
                return message;
            case 2:
                return language::fillIn(message, {found[1].str()});
            case 3:
                return language::fillIn(message, {found[1].str(), found[2].str()});
            default:
                return language::fillIn(message, {found[1].str(), found[2].str(), found[3].str()});
        }
    }
    return english;
}
