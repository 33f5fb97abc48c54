// The program's options, the command line they are read from, and the help that lists them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovu {

// What the command line asks the program to do.
enum class TProgramAction {
    OpenWindow,  // the editor, with the files named opened in tabs
    ShowHelp,
    ShowVersion,
    CheckFiles,  // the hints of the files named, printed; see PageCheckCommand.h
};

// One option, as the command line names it and the help lists it.
struct TProgramOption {
    std::string_view Long;      // "--help"
    std::string_view Short;     // "-h"; empty when the option has no short form
    std::string_view Operands;  // what follows it, as the help shows it ("ФАЙЛ..."); usually empty
    TProgramAction Action;
    std::string_view Help;  // one line, in Russian
};

// Every option, in the order the help lists them. An option with its own action is carried out
// instead of opening the window, and needs no display.
inline constexpr TProgramOption kProgramOptions[] = {
    {"--help", "-h", "", TProgramAction::ShowHelp, "показать эту справку и выйти"},
    {"--version", "-V", "", TProgramAction::ShowVersion, "показать версию программы и выйти"},
    {"--check", "", "ФАЙЛ...", TProgramAction::CheckFiles, "проверить страницы и вывести подсказки, не открывая окна"},
};

// The end of the options: every argument after it is a file, even one that begins with "-".
inline constexpr std::string_view kEndOfOptions = "--";

struct TCommandLine {
    // The first option's action, OpenWindow when no option names one.
    TProgramAction Action = TProgramAction::OpenWindow;
    // The other arguments, in their order: the files to open (or that the action works on).
    // Empty arguments are dropped; "-" alone is a file.
    std::vector<std::string> Files;
    // The first argument before kEndOfOptions that begins with "-" and is no option of the
    // program; empty when there is none.
    std::string UnknownOption;
};

// Reads the arguments after the program's own name.
[[nodiscard]] TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// How many of the arguments come before kEndOfOptions (all of them when it is not there): only
// those may go to Qt, which takes its own options (-reverse, -style) wherever they stand.
[[nodiscard]] std::size_t OptionArgumentCount(const std::vector<std::string>& arguments) noexcept;

// The text --help prints: the usage, each option of options with its help in one column, and
// the settings file's path.
[[nodiscard]] std::string HelpText(std::string_view settingsFile,
                                   std::span<const TProgramOption> options = kProgramOptions);

// What the program prints to standard error for an option it does not know.
[[nodiscard]] std::string UnknownOptionText(std::string_view option);

}  // namespace tovu
